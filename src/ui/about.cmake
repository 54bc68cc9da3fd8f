# The About box, the embedded photograph and the picture viewer.
