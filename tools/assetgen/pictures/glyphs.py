"""Glyphs of the main window's flat buttons: open and close the side panel, sleep mode, settings,
and the connections pop-up's refresh. One slate colour, drawn for each button size."""
import math

from raster import shapes
from raster.canvas import Canvas

from . import colours

SHOW_PANEL, HIDE_PANEL, SLEEP, SETTINGS, REFRESH = "show", "hide", "sleep", "settings", "refresh"
ALL = (SHOW_PANEL, HIDE_PANEL, SLEEP, SETTINGS, REFRESH)
INK = colours.SLATE_MID


def _chevrons(k, pointing_right):
    shape = None
    for left in (3.6, 8.2):
        tip, back = (left + 3.6, left) if pointing_right else (left, left + 3.6)
        piece = shapes.polyline([(back * k, 4.4 * k), (tip * k, 8.0 * k), (back * k, 11.6 * k)], 1.8 * k)
        shape = piece if shape is None else shape | piece
    return shape


def _moon(k):
    disc = shapes.circle(7.6 * k, 8.4 * k, 5.9 * k)
    bite = shapes.circle(10.9 * k, 5.6 * k, 5.0 * k)
    star = _star(12.9 * k, 3.6 * k, 2.0 * k, 0.75 * k)
    return (disc - bite) | star


def _star(cx, cy, outer, inner):
    points = []
    for i in range(8):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 4.0 * i - math.pi / 2.0
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return shapes.polygon(points)


def _gear(k):
    cx = cy = 8.0 * k
    teeth = 8
    outline = []
    for i in range(teeth):
        base = 2.0 * math.pi * i / teeth
        # Each tooth: two points on the root circle, two on the tip circle, narrower at the tip.
        for angle, radius in ((-0.30, 5.0), (-0.17, 7.1), (0.17, 7.1), (0.30, 5.0)):
            a = base + angle
            outline.append((cx + radius * k * math.cos(a), cy + radius * k * math.sin(a)))
    body = shapes.polygon(outline) | shapes.circle(cx, cy, 5.3 * k)
    return body - shapes.circle(cx, cy, 2.3 * k)


def _refresh(k):
    cx = cy = 8.0 * k
    r = 4.9 * k
    stroke = 1.8 * k
    # The circle runs from the arrow's tail at the top right round to its head, leaving a gap there.
    loop = shapes.arc(cx, cy, r, 75.0, 285.0, stroke, cap="butt")
    tip_angle = math.radians(75.0)
    tx, ty = cx + r * math.cos(tip_angle), cy - r * math.sin(tip_angle)
    # The head points along the circle's direction of travel at the gap (clockwise on screen).
    dx, dy = math.sin(tip_angle), math.cos(tip_angle)
    nx, ny = -dy, dx
    head = shapes.polygon([(tx + dx * 3.2 * k, ty + dy * 3.2 * k),
                           (tx + nx * 2.9 * k, ty + ny * 2.9 * k),
                           (tx - nx * 2.9 * k, ty - ny * 2.9 * k)])
    return loop | head


def draw(kind, size):
    k = size / 16.0
    builders = {
        SHOW_PANEL: lambda: _chevrons(k, True),
        HIDE_PANEL: lambda: _chevrons(k, False),
        SLEEP: lambda: _moon(k),
        SETTINGS: lambda: _gear(k),
        REFRESH: lambda: _refresh(k),
    }
    if kind not in builders:
        raise ValueError("no glyph %r" % kind)
    c = Canvas(size, size)
    c.fill(builders[kind](), INK)
    return c
