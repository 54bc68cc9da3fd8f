// How the format detection (formatdetect.cpp) and lintara-cli's own program
// (grf_files.cpp) tell .grf text from other text by its first bytes, in one
// place so that the two never disagree.
#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

// Whether word is lowerWord in any ASCII letter case.
inline bool SameWord(std::string_view word, std::string_view lowerWord)
{
    if (word.size() != lowerWord.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(word[i])) != lowerWord[i])
            return false;
    return true;
}

// Whether the first line of text that is not empty (text after any byte
// order mark) starts with a .grf keyword, in any letter case.
inline bool StartsAsGrf(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of("\r\n");
    if (begin == std::string_view::npos)
        return false;
    text = text.substr(begin);
    const std::string_view keyword = text.substr(0, text.find_first_of(" \t\r\n"));
    for (const std::string_view known : {"node", "start", "finish", "connector"})
        if (SameWord(keyword, known))
            return true;
    return false;
}
