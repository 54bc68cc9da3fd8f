# The help viewer and the lookup of the program's data files.
