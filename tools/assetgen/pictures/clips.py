"""The main window's two clips.

Access point (130 x 105, 20 frames): a router whose antenna sends waves to both sides; a pulse runs
outward from the antenna over the three waves once per cycle while the lights on the front flicker.
Frame 1 is the quiet moment between pulses, because it is also the picture shown while the access
point is stopped.

Internet (101 x 105, 2 frames): frame 1 a bright globe with a green tick, frame 2 a grey globe with
a red cross, both in the upper part of the frame, above the main window's Start/Stop button.
"""
import math

from raster import shapes
from raster.canvas import Canvas, mix, vertical_gradient

from . import colours

ACCESS_POINT_SIZE = (130, 105)
ACCESS_POINT_FRAMES = 20
INTERNET_SIZE = (101, 105)
INTERNET_FRAMES = 2

_WAVE_RADII = (15.0, 27.0, 39.0)
_ANTENNA = (65.0, 39.0)


def _wave_strength(radius, frame):
    """How lit a wave is when the pulse has travelled `frame` twentieths of its way."""
    front = -12.0 + (frame / float(ACCESS_POINT_FRAMES)) * 70.0
    return math.exp(-((radius - front) / 10.0) ** 2)


def _activity_lights(frame):
    """Which of the three front lights is on: power steady, the other two blinking out of step."""
    traffic_a = frame % 4 in (0, 1) and frame > 0
    traffic_b = frame % 6 in (2, 3, 4)
    return (True, traffic_a, traffic_b)


def access_point_frame(frame):
    width, height = ACCESS_POINT_SIZE
    c = Canvas(width, height, background=colours.WINDOW_FACE)
    ax, ay = _ANTENNA
    dim = colours.GREY_LIGHT
    for radius in _WAVE_RADII:
        lit = _wave_strength(radius, frame)
        colour = mix(dim, colours.BLUE, min(1.0, lit * 1.15))
        sign = shapes.arc(ax, ay, radius, -40.0, 80.0, 5.5) | shapes.arc(ax, ay, radius, 140.0, 80.0, 5.5)
        c.fill(sign, colour)
    # Antenna: a mast from the router's top to the dot that sends the waves.
    c.fill(shapes.rounded_rect(ax - 2.0, ay, ax + 2.0, 72.0, 1.0), colours.SLATE_MID)
    dot_glow = _wave_strength(0.0, frame)
    c.fill(shapes.circle(ax, ay, 6.0), mix(colours.BLUE_DARK, colours.BLUE_LIGHT, dot_glow))
    # Router body, a lighter top face over the front.
    c.fill(shapes.rounded_rect(31.0, 68.0, 99.0, 91.0, 5.0), colours.SLATE)
    c.fill(shapes.rounded_rect(31.0, 68.0, 99.0, 76.0, 4.0) & shapes.rect(31.0, 68.0, 99.0, 74.0),
           colours.SLATE_MID)
    for x in (44.0, 86.0):
        c.fill(shapes.rounded_rect(x - 6.0, 91.0, x + 6.0, 94.0, 1.5), colours.INK)
    for index, lit in enumerate(_activity_lights(frame)):
        x = 41.0 + index * 8.0
        c.fill(shapes.circle(x, 83.0, 2.2), colours.GREEN if lit else colours.SLATE_MID)
    for x in (74.0, 80.0, 86.0):
        c.fill(shapes.rounded_rect(x - 1.0, 80.5, x + 1.0, 85.5, 1.0), colours.INK)
    return c


def _globe(c, cx, cy, r, bright):
    top, bottom = (colours.BLUE_LIGHT, colours.BLUE_DARK) if bright else (colours.GREY_LIGHT, colours.GREY)
    c.fill(shapes.circle(cx, cy, r), vertical_gradient(cy - r, top, cy + r, bottom))
    lines_colour = colours.WHITE
    stroke = 2.2
    inside = shapes.circle(cx, cy, r - 1.0)
    grid = shapes.ellipse_ring(cx, cy, r * 0.42, r, stroke) | shapes.line(cx, cy - r, cx, cy + r, stroke)
    grid = grid | shapes.line(cx - r, cy, cx + r, cy, stroke)
    for offset in (-0.5, 0.5):
        y = cy + offset * r
        half = math.sqrt(r * r - (offset * r) ** 2)
        grid = grid | shapes.line(cx - half, y, cx + half, y, stroke)
    c.fill(grid & inside, lines_colour, opacity=0.8 if bright else 0.75)


def _badge(c, cx, cy, online, scale=1.0):
    c.fill(shapes.circle(cx, cy, 13.5 * scale), colours.WINDOW_FACE)
    c.fill(shapes.circle(cx, cy, 11.0 * scale), colours.GREEN if online else colours.RED)
    stroke = 3.0 * scale
    if online:
        points = [(-5.2, 0.3), (-1.6, 4.0), (5.4, -3.6)]
        mark = shapes.polyline([(cx + x * scale, cy + y * scale) for x, y in points], stroke)
    else:
        d = 4.3 * scale
        mark = shapes.line(cx - d, cy - d, cx + d, cy + d, stroke) | shapes.line(cx - d, cy + d, cx + d, cy - d, stroke)
    c.fill(mark, colours.WHITE)


def internet_frame(frame):
    """Frame 0 (the clip's frame 1): Internet reachable; frame 1: not reachable."""
    if frame not in (0, 1):
        raise ValueError("the Internet clip has two frames")
    width, height = INTERNET_SIZE
    c = Canvas(width, height, background=colours.WINDOW_FACE)
    online = frame == 0
    # The main window's Start/Stop button covers the foot of this clip (from about row 65 and column 37
    # at 1366 x 768), so globe and badge stay in the upper part where they remain visible.
    _globe(c, 46.0, 31.0, 28.0, online)
    _badge(c, 70.0, 50.0, online, scale=0.88)
    return c
