/*
 * Fills a read-only table with one row for each search result and reports which search the user
 * wants to see. SetRows keeps a copy of the results in the table's order, and SelectedAlgorithm
 * uses the current row as an index into it. The dialog runs no search itself: it emits
 * ShowRequested and leaves the rest to the receiver.
 */
#include "comparedialog.h"

#include "algorithmtexts.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

QTableWidgetItem* Cell(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

CompareDialog::CompareDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("CompareDialog");
    setWindowTitle(tr("Bandingkan algoritme"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(tr("Kelima pencarian dari START ke FINISH pada graf ini. Pilih satu baris lalu "
                               "\"Tampilkan di kanvas\" untuk melihat hasilnya."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    Table = new QTableWidget(0, Columns, this);
    Table->setObjectName("CompareTable");
    Table->setHorizontalHeaderLabels(
        {tr("Algoritme"), tr("Panjang jalur"), tr("Rusuk pada jalur"), tr("Verteks ditetapkan"), tr("Waktu")});
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    // Every row and column in sight, without scrolling.
    Table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(Table, 1);

    auto* buttons = new QDialogButtonBox(this);
    // A button with the action role leaves the dialog open, while the reject role of the other one
    // closes it through the rejected signal below.
    ShowButton = buttons->addButton(tr("Tampilkan di kanvas"), QDialogButtonBox::ActionRole);
    ShowButton->setObjectName("ShowOnCanvas");
    QPushButton* close = buttons->addButton(tr("Tutup"), QDialogButtonBox::RejectRole);
    close->setObjectName("CloseCompare");
    layout->addWidget(buttons);

    connect(ShowButton, &QPushButton::clicked, this, [this]() { emit ShowRequested(SelectedAlgorithm()); });
    // The press that begins a double click has already made its row the current one, so the cell's
    // position is not needed.
    connect(Table, &QTableWidget::cellDoubleClicked, this, [this]() { emit ShowRequested(SelectedAlgorithm()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CompareDialog::SetRows(const std::vector<SearchSummary>& rows, Algorithm chosen)
{
    // Row r must mean the same search here and in the table.
    Rows = rows;
    Table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const SearchSummary& row = rows[static_cast<std::size_t>(r)];
        Table->setItem(r, AlgorithmColumn, Cell(AlgorithmCaption(row.Kind), false));
        // A length of 12.346 is shown as 12.35; without a path the words take its place, aligned
        // left like text.
        Table->setItem(r, LengthColumn,
                       Cell(row.Found ? QString::number(row.Length, 'f', 2) : tr("tidak ada jalur"), row.Found));
        Table->setItem(r, EdgesColumn, Cell(row.Found ? QString::number(row.Edges) : QStringLiteral("–"), true));
        Table->setItem(r, SettledColumn, Cell(QString::number(row.Settled), true));
        Table->setItem(r, TimeColumn, Cell(tr("%1 ms").arg(row.Milliseconds, 0, 'f', 2), true));
        if (row.Kind == chosen)
            Table->selectRow(r);
    }
    // Comes before the size below, which is summed from the resulting column widths.
    Table->resizeColumnsToContents();
    const int frame = 2 * Table->frameWidth();
    // With the scroll bars off, a smaller table would cut rows off. Five rows of 30 pixels under a
    // header of 25, with a frame 1 wide, need 25 + 150 + 2 = 177 in height.
    Table->setMinimumSize(Table->horizontalHeader()->length() + frame,
                          Table->horizontalHeader()->height() + Table->verticalHeader()->length() + frame);
    ShowButton->setEnabled(!rows.empty());
    adjustSize();
}

Algorithm CompareDialog::SelectedAlgorithm() const
{
    const int r = Table->currentRow();
    // Without a current row (-1) the answer falls back to breadth-first search.
    if (r < 0 || r >= static_cast<int>(Rows.size()))
        return Algorithm::Bfs;
    return Rows[static_cast<std::size_t>(r)].Kind;
}
