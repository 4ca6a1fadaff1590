"""Writers (and, for checking, readers) of the file formats the program ships: AVI, ICO, BMP, PNG."""
