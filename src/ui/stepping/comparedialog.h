// The table of "Bandingkan": one row for each search with its path length,
// the edges on its path, the vertices it settled and its time. A row's
// search can be shown on the canvas ("Tampilkan di kanvas" or a double
// click), which makes it the chosen search and runs it.
#pragma once

#include "searchcomparison.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTableWidget;

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    enum Column { AlgorithmColumn, LengthColumn, EdgesColumn, SettledColumn, TimeColumn, Columns };

    explicit CompareDialog(QWidget* parent = nullptr);

    // Shows the rows, the chosen search's row selected.
    void SetRows(const std::vector<SearchSummary>& rows, Algorithm chosen);
    // The search of the selected row.
    Algorithm SelectedAlgorithm() const;

    QTableWidget* Table = nullptr;
    QPushButton* ShowButton = nullptr;

signals:
    void ShowRequested(Algorithm a);

private:
    std::vector<SearchSummary> Rows;
};
