"""Device-type pictures for where the system's icon library is missing: one per type of the device
dialog's list. Types 0 ("type of device") and 1 (computer) share the computer."""
from raster import shapes
from raster.canvas import Canvas, vertical_gradient

from . import colours

COMPUTER, PHONE, PRINTER, PLAYER, CAMERA, TABLET = "computer", "phone", "printer", "player", "camera", "tablet"
PICTURES = (COMPUTER, PHONE, PRINTER, PLAYER, CAMERA, TABLET)
# Position in the device dialog's type list -> picture; anything else shows the computer.
BY_TYPE = (COMPUTER, COMPUTER, PHONE, PRINTER, PLAYER, CAMERA, TABLET)


def picture_for_type(device_type):
    return BY_TYPE[device_type] if 0 <= device_type < len(BY_TYPE) else COMPUTER


def _screen(k, x0, y0, x1, y1, radius=0.6):
    return shapes.rounded_rect(x0 * k, y0 * k, x1 * k, y1 * k, radius * k), \
        vertical_gradient(y0 * k, colours.BLUE_LIGHT, y1 * k, colours.BLUE)


def _computer(c, k):
    c.fill(shapes.rounded_rect(2.5 * k, 4.5 * k, 29.5 * k, 23.5 * k, 2.2 * k), colours.SLATE)
    c.fill(*_screen(k, 5, 7, 27, 21))
    c.fill(shapes.rect(13.5 * k, 23 * k, 18.5 * k, 27 * k), colours.SLATE_MID)
    c.fill(shapes.rounded_rect(9 * k, 26 * k, 23 * k, 28.5 * k, 1.2 * k), colours.SLATE)


def _phone(c, k):
    c.fill(shapes.rounded_rect(9 * k, 2 * k, 23 * k, 30 * k, 3 * k), colours.SLATE)
    c.fill(*_screen(k, 11, 5.5, 21, 25))
    c.fill(shapes.line(14.5 * k, 3.8 * k, 17.5 * k, 3.8 * k, 0.9 * k), colours.SLATE_SOFT)
    c.fill(shapes.circle(16 * k, 27.6 * k, 1.2 * k), colours.GREY_LIGHT)


def _tablet(c, k):
    c.fill(shapes.rounded_rect(2 * k, 5.5 * k, 30 * k, 26.5 * k, 3 * k), colours.SLATE)
    c.fill(*_screen(k, 6, 8.5, 26, 23.5))
    c.fill(shapes.circle(28 * k, 16 * k, 1.1 * k), colours.GREY_LIGHT)


def _printer(c, k):
    c.fill(shapes.rect(9 * k, 2.5 * k, 23 * k, 11 * k), colours.WHITE)
    c.fill(shapes.rect(9 * k, 2.5 * k, 23 * k, 11 * k) - shapes.rect(10.2 * k, 3.7 * k, 21.8 * k, 12 * k),
           colours.GREY)
    c.fill(shapes.rounded_rect(2.5 * k, 10 * k, 29.5 * k, 23.5 * k, 2.8 * k), colours.SLATE)
    c.fill(shapes.circle(25 * k, 14 * k, 1.4 * k), colours.GREEN)
    c.fill(shapes.rect(7 * k, 18.5 * k, 25 * k, 20.5 * k), colours.INK)
    sheet = shapes.rect(9 * k, 19.5 * k, 23 * k, 29.5 * k)
    c.fill(sheet, colours.WHITE)
    c.fill(sheet - shapes.rect(10.2 * k, 19.5 * k, 21.8 * k, 28.3 * k), colours.GREY)
    for y in (22.5, 25.2):
        c.fill(shapes.rect(12 * k, y * k, 20 * k, (y + 1.1) * k), colours.BLUE_LIGHT)


def _player(c, k):
    c.fill(shapes.arc(16 * k, 17 * k, 11 * k, 0.0, 180.0, 2.8 * k, cap="butt"), colours.SLATE)
    for x0 in (3.5, 22.5):
        c.fill(shapes.rounded_rect(x0 * k, 15 * k, (x0 + 6) * k, 28.5 * k, 2.4 * k), colours.SLATE)
        c.fill(shapes.rounded_rect((x0 + 1.6) * k, 17.2 * k, (x0 + 4.4) * k, 26.3 * k, 1.2 * k),
               vertical_gradient(17 * k, colours.BLUE_LIGHT, 26 * k, colours.BLUE))


def _camera(c, k):
    c.fill(shapes.rounded_rect(10.5 * k, 5.5 * k, 21.5 * k, 11 * k, 1.6 * k), colours.SLATE_MID)
    c.fill(shapes.rounded_rect(2.5 * k, 9 * k, 29.5 * k, 27 * k, 3 * k), colours.SLATE)
    c.fill(shapes.circle(16 * k, 18 * k, 6.8 * k), colours.GREY_LIGHT)
    c.fill(shapes.circle(16 * k, 18 * k, 5.2 * k), vertical_gradient(13 * k, colours.BLUE_LIGHT,
                                                                      23 * k, colours.BLUE_DARK))
    c.fill(shapes.circle(14.3 * k, 16.3 * k, 1.5 * k), colours.WHITE, opacity=0.75)
    c.fill(shapes.rounded_rect(23.5 * k, 11.5 * k, 27 * k, 13.8 * k, 0.6 * k), colours.AMBER)


def draw(picture, size):
    painters = {COMPUTER: _computer, PHONE: _phone, TABLET: _tablet, PRINTER: _printer,
                PLAYER: _player, CAMERA: _camera}
    if picture not in painters:
        raise ValueError("no device picture %r" % picture)
    c = Canvas(size, size)
    painters[picture](c, size / 32.0)
    return c
