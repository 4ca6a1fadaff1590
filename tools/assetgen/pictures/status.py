"""The device list's status pictures, in image-list order: 0 no address in the hosted subnet yet
(red, cross), 1 address and Internet (green, tick), 2 address but no Internet (orange, bar)."""
from raster import shapes
from raster.canvas import Canvas

from . import colours

NO_ADDRESS, ONLINE, NO_INTERNET = range(3)
ORDER = (NO_ADDRESS, ONLINE, NO_INTERNET)


def draw(state, size):
    c = Canvas(size, size)
    k = size / 16.0
    inset = 1.0 * k
    tile = shapes.rounded_rect(inset, inset, size - inset, size - inset, 3.0 * k)
    stroke = 2.0 * k
    if state == NO_ADDRESS:
        c.fill(tile, colours.RED)
        a, b = 5.0 * k, 11.0 * k
        c.fill(shapes.line(a, a, b, b, stroke) | shapes.line(a, b, b, a, stroke), colours.WHITE)
    elif state == ONLINE:
        c.fill(tile, colours.GREEN)
        c.fill(shapes.polyline([(4.3 * k, 8.4 * k), (6.9 * k, 11.0 * k), (11.8 * k, 5.2 * k)], stroke),
               colours.WHITE)
    elif state == NO_INTERNET:
        c.fill(tile, colours.ORANGE)
        c.fill(shapes.line(4.5 * k, 8.0 * k, 11.5 * k, 8.0 * k, stroke), colours.WHITE)
    else:
        raise ValueError("no status picture %r" % state)
    return c
