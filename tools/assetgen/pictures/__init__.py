"""The program's pictures, drawn with the rasteriser at the sizes the windows use."""
