// The window's words for the five searches (algorithms.h): the captions of
// the menu "Algoritme", the object names of their items, the name of each
// search's frontier, and each search's pseudocode, one text for each line
// that the stepper lights.
#pragma once

#include "algorithms.h"

#include <QString>
#include <QStringList>

// "Pencarian melebar (BFS)", "Pencarian mendalam (DFS)", ...
QString AlgorithmCaption(Algorithm a);
// "actionAlgorithmBfs", "actionAlgorithmDfs", ...
const char* AlgorithmActionName(Algorithm a);
// What the frontier of the search is: a queue, a stack or a priority queue
// (for the two-way search, the side's queue).
QString FrontierCaption(Algorithm a, Side side = Side::Forward);
// The pseudocode, line i being the line that algorithms.h numbers i.
QStringList Pseudocode(Algorithm a);
