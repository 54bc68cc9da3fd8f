/*
 * Keeps the words as Indonesian source texts and translates them anew at each call, so they follow
 * the translator installed at that moment. The pseudocode sits in one array for each search, where
 * a text's position is the number of the line that the stepper lights; inserting, removing or
 * moving a text shifts what is lit. The public functions pick a text or an array by the search and
 * pass it through the two helpers.
 */
#include "algorithmtexts.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Has to equal the context written out in each QT_TRANSLATE_NOOP below. The tool that collects the
// texts needs a literal there, while the lookup uses this constant; if the two differ, no
// translation is found and the Indonesian text is shown.
const char* const Context = "SearchAlgorithms";

QString Translated(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

// The range is half-open, last being one past the final text. The order is kept, so index i of the
// result is line i of the array.
QStringList TranslatedLines(const char* const* first, const char* const* last)
{
    QStringList lines;
    for (; first != last; ++first)
        lines << Translated(*first);
    return lines;
}

// SearchSteps::Line names these by number: 1 when START enters the queue, 5 while levels are
// given, 7 for a path found and 8 for none. Level 0 means not reached, so START gets 1 and its
// neighbours 2. The leading spaces show the nesting and belong to the text that is looked up.
const char* const BfsLines[] = {
    QT_TRANSLATE_NOOP("SearchAlgorithms", "untuk setiap verteks v: tingkat[v] ← 0"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "tingkat[START] ← 1; Q ← [START]"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "selama FINISH belum bertingkat dan Q tidak kosong:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  untuk setiap verteks u tingkat terbaru, berurutan:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "    untuk setiap tetangga w dari u:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "      bila tingkat[w] = 0: tingkat[w] ← tingkat[u] + 1"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  bila tak ada verteks baru bertingkat: tidak ada jalur"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "jalur: dari FINISH mundur ke tetangga setingkat lebih rendah"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "tidak ada jalur dari START ke FINISH"),
};

// The stack itself is the path, as each vertex is put on top of the neighbour it was visited from.
// A vertex stays marked after it is taken off, so none is entered twice.
const char* const DfsLines[] = {
    QT_TRANSLATE_NOOP("SearchAlgorithms", "untuk setiap verteks v: dikunjungi[v] ← salah"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "kunjungi START: dikunjungi[START] ← benar; S ← [START]"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "selama S tidak kosong:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  u ← verteks teratas S"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  bila u = FINISH: jalurnya isi S, berhenti"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  w ← tetangga u berikutnya yang belum dikunjungi"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  bila w ada:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "    kunjungi w: dikunjungi[w] ← benar; taruh w di atas S"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  bila tidak ada:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "    ambil u dari S (mundur)"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "tidak ada jalur dari START ke FINISH"),
};

const char* const DijkstraLines[] = {
    QT_TRANSLATE_NOOP("SearchAlgorithms", "untuk setiap verteks v: jarak[v] ← ∞"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "jarak[START] ← 0; Q ← {START}"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "selama Q tidak kosong:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  u ← ambil dari Q verteks berjarak terkecil"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  tetapkan u: jarak[u] sudah pasti"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  bila u = FINISH: ikuti pendahulu ke START, berhenti"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  untuk setiap tetangga w dari u yang belum tetap:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "    d ← jarak[u] + panjang(u, w)"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "    bila d < jarak[w]:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "      jarak[w] ← d; pendahulu[w] ← u"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "      masukkan w ke Q dengan kunci d"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "tidak ada jalur dari START ke FINISH"),
};

// A* runs Dijkstra's lines; its key adds h(w), the straight distance from
// w's cell to FINISH's.
const char* const AStarLines[] = {
    QT_TRANSLATE_NOOP("SearchAlgorithms", "untuk setiap verteks v: jarak[v] ← ∞"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "jarak[START] ← 0; Q ← {START}"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "selama Q tidak kosong:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  u ← ambil dari Q verteks berkunci terkecil"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  tetapkan u: jarak[u] sudah pasti"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  bila u = FINISH: ikuti pendahulu ke START, berhenti"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  untuk setiap tetangga w dari u yang belum tetap:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "    d ← jarak[u] + panjang(u, w)"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "    bila d < jarak[w]:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "      jarak[w] ← d; pendahulu[w] ← u"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "      masukkan w ke Q dengan kunci d + h(w)"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "tidak ada jalur dari START ke FINISH"),
};

// With three vertices in QS and two in QF the FINISH side goes next; with two in each, the START
// side. The other side's mark on w is tested before this side's own, since that mark is what joins
// the halves. One empty queue ends the loop, as that side has then reached all it can.
const char* const BidirectionalLines[] = {
    QT_TRANSLATE_NOOP("SearchAlgorithms", "untuk setiap verteks v: belum tercapai dari kedua sisi"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "QS ← [START]; QF ← [FINISH]"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "selama QS dan QF tidak kosong:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  pilih sisi yang antreannya lebih pendek (START bila sama)"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  u ← ambil verteks pertama antrean sisi itu"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "  untuk setiap tetangga w dari u:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "    bila sisi lain sudah mencapai w:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "      sambungkan kedua bagian di u–w, berhenti"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "    bila sisi ini belum mencapai w:"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "      capai w dari u; taruh w di belakang antrean"),
    QT_TRANSLATE_NOOP("SearchAlgorithms", "tidak ada jalur dari START ke FINISH"),
};

}  // namespace

// The macro marks each literal where it stands; a text that reaches Translated in a variable would
// not be collected. The switch has no default, so a compiler can warn when a search is added
// without a caption.
QString AlgorithmCaption(Algorithm a)
{
    switch (a) {
    case Algorithm::Bfs:
        return Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "Pencarian melebar (BFS)"));
    case Algorithm::Dfs:
        return Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "Pencarian mendalam (DFS)"));
    case Algorithm::Dijkstra:
        return Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "Dijkstra (jarak sel)"));
    case Algorithm::AStar:
        return Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "A* (jarak sel)"));
    case Algorithm::Bidirectional:
        return Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "BFS dua arah"));
    }
    return QString();
}

// These names bypass the translation, so an action keeps its name in either language. The pointer
// goes to a literal and needs no freeing.
const char* AlgorithmActionName(Algorithm a)
{
    switch (a) {
    case Algorithm::Bfs:
        return "actionAlgorithmBfs";
    case Algorithm::Dfs:
        return "actionAlgorithmDfs";
    case Algorithm::Dijkstra:
        return "actionAlgorithmDijkstra";
    case Algorithm::AStar:
        return "actionAlgorithmAStar";
    case Algorithm::Bidirectional:
        return "actionAlgorithmBidirectional";
    }
    return "";
}

// The side matters for the two-way search alone, which has a queue for each end.
QString FrontierCaption(Algorithm a, Side side)
{
    switch (a) {
    case Algorithm::Bfs:
        return Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "Antrean (tingkat terbaru)"));
    case Algorithm::Dfs:
        return Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "Tumpukan (teratas dulu)"));
    // One caption serves both: the key is the distance for Dijkstra and the distance plus h for
    // A*.
    case Algorithm::Dijkstra:
    case Algorithm::AStar:
        return Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "Antrean prioritas (kunci terkecil dulu)"));
    case Algorithm::Bidirectional:
        return side == Side::Forward ? Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "Antrean dari START"))
                                     : Translated(QT_TRANSLATE_NOOP("SearchAlgorithms", "Antrean dari FINISH"));
    }
    return QString();
}

// std::begin and std::end take the length from the array's type, so a line added to a table is
// included without a count to change.
QStringList Pseudocode(Algorithm a)
{
    switch (a) {
    case Algorithm::Bfs:
        return TranslatedLines(std::begin(BfsLines), std::end(BfsLines));
    case Algorithm::Dfs:
        return TranslatedLines(std::begin(DfsLines), std::end(DfsLines));
    case Algorithm::Dijkstra:
        return TranslatedLines(std::begin(DijkstraLines), std::end(DijkstraLines));
    case Algorithm::AStar:
        return TranslatedLines(std::begin(AStarLines), std::end(AStarLines));
    case Algorithm::Bidirectional:
        return TranslatedLines(std::begin(BidirectionalLines), std::end(BidirectionalLines));
    }
    return {};
}
