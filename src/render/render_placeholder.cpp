// Replaced by the graph painter.
