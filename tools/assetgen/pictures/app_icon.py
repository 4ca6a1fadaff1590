"""The program's icon (window, tray and file): a blue tile with a white access-point sign, a dot
sending waves both ways."""
from raster import shapes
from raster.canvas import Canvas, vertical_gradient

from . import colours


def broadcast_sign(centre_x, centre_y, dot_radius, radii, stroke, sweep=80.0):
    """A dot with arcs to its left and right, the sign the icon and the clips share."""
    sign = shapes.circle(centre_x, centre_y, dot_radius)
    for r in radii:
        sign = sign | shapes.arc(centre_x, centre_y, r, -sweep / 2.0, sweep, stroke)
        sign = sign | shapes.arc(centre_x, centre_y, r, 180.0 - sweep / 2.0, sweep, stroke)
    return sign


def draw(size):
    c = Canvas(size, size)
    k = size / 16.0
    inset = 0.0 if size <= 24 else 0.5 * k
    tile = shapes.rounded_rect(inset, inset, size - inset, size - inset, 3.5 * k)
    c.fill(tile, vertical_gradient(0, colours.BLUE, size, colours.BLUE_DARK))
    centre = size / 2.0
    if size <= 24:
        # Two waves a side: three would run together at these sizes.
        sign = broadcast_sign(centre, centre, 1.6 * k, [3.6 * k, 6.2 * k], 1.45 * k, 84.0)
    else:
        sign = broadcast_sign(centre, centre, 1.35 * k, [3.2 * k, 5.0 * k, 6.8 * k], 1.05 * k, 80.0)
    c.fill(sign, colours.WHITE)
    return c
