"""The one palette every picture draws from: slate for objects and glyphs, blue for the network,
green, orange and red for states."""
from raster.canvas import rgb

INK = rgb("#263238")
SLATE = rgb("#37474F")
SLATE_MID = rgb("#546E7A")
SLATE_SOFT = rgb("#78909C")
GREY = rgb("#90A4AE")
GREY_LIGHT = rgb("#CFD8DC")
MIST = rgb("#ECEFF1")
WHITE = rgb("#FFFFFF")

BLUE = rgb("#1E88E5")
BLUE_DARK = rgb("#1565C0")
BLUE_LIGHT = rgb("#64B5F6")
BLUE_PALE = rgb("#BBDEFB")
BLUE_WASH = rgb("#E3F2FD")

GREEN = rgb("#2E9D57")
ORANGE = rgb("#F08C00")
RED = rgb("#E04437")
AMBER = rgb("#FFC233")

# The face colour of dialogs and buttons on current Windows; the clips are drawn on it so that they
# look right both as they are and with the animation control's transparent mode.
WINDOW_FACE = rgb("#F0F0F0")


def rgb_bytes(colour):
    return tuple(int(round(c * 255)) for c in colour[:3])
