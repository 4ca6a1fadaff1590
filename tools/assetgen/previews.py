"""Preview sheets of every picture, for people to look at: written into docs/assets on request."""
import os

import catalogue
from formats import avi, png
from formats.image import Image
from pictures import about, app_icon, clips, devices, glyphs, status

LIGHT = (240, 240, 240, 255)
DARK = (32, 36, 40, 255)


def enlarged(image, factor):
    rows = []
    for row in image.rows:
        line = [p for p in row for _ in range(factor)]
        rows.extend([list(line) for _ in range(factor)])
    return Image(image.width * factor, image.height * factor, rows)


def _over(pixel, ground):
    r, g, b, a = pixel
    if a == 255:
        return pixel
    gr, gg, gb, _ = ground
    return ((r * a + gr * (255 - a) + 127) // 255, (g * a + gg * (255 - a) + 127) // 255,
            (b * a + gb * (255 - a) + 127) // 255, 255)


def sheet(rows_of_images, ground, gap=12):
    """Pictures laid out in rows on one ground, each row's pictures aligned at their tops."""
    width = max(sum(i.width for i in row) + gap * (len(row) + 1) for row in rows_of_images)
    height = sum(max(i.height for i in row) for row in rows_of_images) + gap * (len(rows_of_images) + 1)
    pixels = [[ground] * width for _ in range(height)]
    top = gap
    for row in rows_of_images:
        left = gap
        for image in row:
            for y, line in enumerate(image.rows):
                target = pixels[top + y]
                for x, p in enumerate(line):
                    target[left + x] = _over(p, ground)
            left += image.width + gap
        top += max(i.height for i in row) + gap
    return Image(width, height, pixels)


def light_and_dark(rows_of_images, gap=12):
    """The same layout twice, on the light ground above the dark one."""
    light = sheet(rows_of_images, LIGHT, gap)
    dark = sheet(rows_of_images, DARK, gap)
    return Image(light.width, light.height + dark.height, light.rows + dark.rows)


_FACTOR = {16: 6, 20: 5, 24: 4, 32: 3, 48: 2}


def _image(canvas):
    return Image.from_canvas(canvas)


def _at_sizes(draw, sizes):
    """Each size enlarged, then all of them at their real size."""
    big = [enlarged(_image(draw(s)), _FACTOR.get(s, 1)) for s in sizes if s <= 48]
    return [big, [_image(draw(s)) for s in sizes]]


def _clip_frames(width, height, canvases, microseconds):
    """The frames as the clip file holds them, so that the palette's effect shows too."""
    data = catalogue.clip_bytes(width, height, canvases, microseconds, "rle8")
    w, h, colours, frames = avi.decode(data)
    return [Image(w, h, [[colours[i] + (255,) for i in row] for row in frame]) for frame in frames]


def _sheets():
    out = {}
    out["app-icon.png"] = light_and_dark(_at_sizes(app_icon.draw, (16, 20, 24, 32, 48))
                                         + [[_image(app_icon.draw(256))]])
    rows = []
    for size in catalogue.LIST_SIZES:
        rows += _at_sizes_list([lambda s, st=st: status.draw(st, s) for st in status.ORDER], size)
    out["status.png"] = light_and_dark(rows)
    rows = []
    for size in catalogue.DEVICE_ICON_SIZES:
        rows += _at_sizes_list([lambda s, p=p: devices.draw(p, s) for p in devices.PICTURES], size)
    out["devices.png"] = light_and_dark(rows)
    rows = []
    for size in catalogue.GLYPH_SIZES:
        rows += _at_sizes_list([lambda s, g=g: glyphs.draw(g, s) for g in glyphs.ALL], size)
    out["glyphs.png"] = light_and_dark(rows)
    a, s = _image(about.about()), _image(about.sleep_countdown())
    out["about-and-sleep.png"] = light_and_dark([[enlarged(a, 2), enlarged(s, 3)], [a, s]])
    frames = _clip_frames(*clips.ACCESS_POINT_SIZE,
                          [clips.access_point_frame(i) for i in range(clips.ACCESS_POINT_FRAMES)],
                          catalogue.ACCESS_POINT_MICROSECONDS)
    grid = [frames[i:i + 5] for i in range(0, len(frames), 5)]
    out["clip-access-point.png"] = sheet(grid + [[enlarged(frames[0], 3), enlarged(frames[7], 3)]], LIGHT)
    frames = _clip_frames(*clips.INTERNET_SIZE, [clips.internet_frame(i) for i in range(clips.INTERNET_FRAMES)],
                          catalogue.INTERNET_MICROSECONDS)
    out["clip-internet.png"] = sheet([frames, [enlarged(f, 3) for f in frames]], LIGHT)
    return out


def _at_sizes_list(draws, size):
    return [[enlarged(_image(d(size)), _FACTOR.get(size, 1)) for d in draws], [_image(d(size)) for d in draws]]


def write_all(folder, write):
    for name, image in _sheets().items():
        write(os.path.join(folder, name), png.encode(image))
