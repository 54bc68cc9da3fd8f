// A doubly linked list threaded through its elements: each element carries
// the links (a ListHook member), so adding and removing cost O(1) and take
// no memory of their own. The list owns nothing.
#pragma once

#include <cstddef>
#include <iterator>

template <class T>
struct ListHook {
    T* Prev = nullptr;
    T* Next = nullptr;
};

template <class T, ListHook<T> T::*Hook>
class IntrusiveList {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        explicit iterator(T* at = nullptr) : At(at) {}
        T* operator*() const { return At; }
        iterator& operator++()
        {
            At = (At->*Hook).Next;
            return *this;
        }
        iterator operator++(int)
        {
            iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const iterator& other) const { return At == other.At; }
        bool operator!=(const iterator& other) const { return At != other.At; }

    private:
        T* At;
    };

    IntrusiveList() = default;
    IntrusiveList(const IntrusiveList&) = delete;
    IntrusiveList& operator=(const IntrusiveList&) = delete;

    iterator begin() const { return iterator(Head); }
    iterator end() const { return iterator(); }
    T* front() const { return Head; }
    T* back() const { return Tail; }
    bool empty() const { return Count == 0; }
    std::size_t size() const { return Count; }

    void push_back(T* item)
    {
        ListHook<T>& hook = item->*Hook;
        hook.Prev = Tail;
        hook.Next = nullptr;
        if (Tail)
            (Tail->*Hook).Next = item;
        else
            Head = item;
        Tail = item;
        ++Count;
    }

    void push_front(T* item)
    {
        ListHook<T>& hook = item->*Hook;
        hook.Prev = nullptr;
        hook.Next = Head;
        if (Head)
            (Head->*Hook).Prev = item;
        else
            Tail = item;
        Head = item;
        ++Count;
    }

    // Puts item right after pos, or at the front when pos is none.
    void insert_after(T* pos, T* item)
    {
        if (!pos) {
            push_front(item);
            return;
        }
        ListHook<T>& hook = item->*Hook;
        ListHook<T>& before = pos->*Hook;
        hook.Prev = pos;
        hook.Next = before.Next;
        if (before.Next)
            (before.Next->*Hook).Prev = item;
        else
            Tail = item;
        before.Next = item;
        ++Count;
    }

    // The item must be an element of this list.
    void erase(T* item)
    {
        ListHook<T>& hook = item->*Hook;
        if (hook.Prev)
            (hook.Prev->*Hook).Next = hook.Next;
        else
            Head = hook.Next;
        if (hook.Next)
            (hook.Next->*Hook).Prev = hook.Prev;
        else
            Tail = hook.Prev;
        hook.Prev = hook.Next = nullptr;
        --Count;
    }

    // Forgets every element without touching them.
    void reset()
    {
        Head = Tail = nullptr;
        Count = 0;
    }

private:
    T* Head = nullptr;
    T* Tail = nullptr;
    std::size_t Count = 0;
};
