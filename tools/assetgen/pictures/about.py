"""The settings dialog's "About" picture and the sleep-mode countdown picture."""
from raster import shapes
from raster.canvas import Canvas, vertical_gradient

from . import colours, devices
from .app_icon import broadcast_sign

ABOUT_SIZE = 128
SLEEP_SIZE = 48


def about():
    size = ABOUT_SIZE
    c = Canvas(size, size)
    c.fill(shapes.circle(64.0, 64.0, 62.0), colours.BLUE_WASH)
    # The access point in the middle, sending waves to a phone and a computer on either side.
    ax, ay = 64.0, 47.0
    c.fill(broadcast_sign(ax, ay, 5.5, [13.0, 23.0], 4.6, 72.0), colours.BLUE)
    c.fill(shapes.rounded_rect(ax - 2.0, ay, ax + 2.0, 80.0, 1.0), colours.SLATE_MID)
    c.fill(shapes.rounded_rect(44.0, 77.0, 84.0, 95.0, 4.5), colours.SLATE)
    c.fill(shapes.rounded_rect(44.0, 77.0, 84.0, 84.0, 3.5) & shapes.rect(44.0, 77.0, 84.0, 82.0),
           colours.SLATE_MID)
    for index in range(3):
        c.fill(shapes.circle(51.0 + index * 6.0, 89.0, 1.8), colours.GREEN)
    c.draw(devices.draw(devices.PHONE, 30), 12, 66)
    c.draw(devices.draw(devices.COMPUTER, 32), 84, 66)
    return c


def sleep_countdown():
    size = SLEEP_SIZE
    c = Canvas(size, size)
    c.fill(shapes.circle(24.0, 24.0, 22.0), vertical_gradient(2.0, colours.BLUE, 46.0, colours.BLUE_DARK))
    power = shapes.arc(24.0, 25.5, 10.5, 120.0, 300.0, 4.0) | shapes.line(24.0, 10.0, 24.0, 24.0, 4.0)
    c.fill(power, colours.WHITE)
    # A small moon at the corner says that this is sleep mode at work.
    c.fill(shapes.circle(39.0, 9.0, 9.0), colours.WHITE)
    c.fill(shapes.circle(39.0, 9.0, 7.0) - shapes.circle(42.5, 6.0, 5.6), colours.AMBER)
    return c
