"""Every file the generator makes: where it goes, its kind and sizes, and how it is drawn.

The list is the one source for the files themselves, for the build's list of outputs and for the
header and resource lines the program embeds them with.
"""
from formats import avi, bmp, ico, palette
from formats.image import Image
from pictures import about, app_icon, clips, colours, devices, glyphs, status

ICON_SIZES = (16, 20, 24, 32, 48, 256)
DEVICE_ICON_SIZES = (16, 32, 48)
LIST_SIZES = (16, 32)
GLYPH_SIZES = (16, 20, 24, 32)
# 15 frames a second: one pulse of the access-point clip takes 1.33 s.
ACCESS_POINT_MICROSECONDS = 66667
INTERNET_MICROSECONDS = 500000

ICON, BITMAP, CLIP = "icon", "bitmap", "clip"
ASSETS, DATA = "assets", "data"


class Asset:
    """One output file. `width` and `height` are those of one picture (one frame, one strip cell,
    the largest icon size); `count` is the number of frames or strip cells; `sizes` lists an icon's
    sizes. `resource` is the name the program's resource script gives it (none for the clips, which
    the program opens from its Data folder)."""

    def __init__(self, name, file, folder, kind, width, height, render, count=1, sizes=(), resource=None):
        self.name = name
        self.file = file
        self.folder = folder
        self.kind = kind
        self.width = width
        self.height = height
        self.count = count
        self.sizes = tuple(sizes)
        self.resource = resource
        self._render = render

    def render(self, options):
        return self._render(options)


def _image(canvas):
    return Image.from_canvas(canvas)


def _icon(draw, sizes):
    return lambda options: ico.encode([_image(draw(s)) for s in sizes])


def _bitmap(draw):
    return lambda options: bmp.encode(_image(draw()))


def _strip(draws):
    return lambda options: bmp.encode(bmp.strip([_image(d()) for d in draws]))


def clip_bytes(width, height, canvases, microseconds, compression):
    """An AVI clip from frames drawn on an opaque ground."""
    background = colours.rgb_bytes(colours.WINDOW_FACE)
    frames_rgb = [_image(c).over(background) for c in canvases]
    colours_used = palette.build(frames_rgb, background)
    mapper = palette.Mapper(colours_used)
    frames = [mapper.frame(rows) for rows in frames_rgb]
    return avi.encode(width, height, frames, colours_used, microseconds, compression)


def _access_point_clip(options):
    w, h = clips.ACCESS_POINT_SIZE
    canvases = [clips.access_point_frame(i) for i in range(clips.ACCESS_POINT_FRAMES)]
    return clip_bytes(w, h, canvases, ACCESS_POINT_MICROSECONDS, options.avi_compression)


def _internet_clip(options):
    w, h = clips.INTERNET_SIZE
    canvases = [clips.internet_frame(i) for i in range(clips.INTERNET_FRAMES)]
    return clip_bytes(w, h, canvases, INTERNET_MICROSECONDS, options.avi_compression)


def _identifier(text):
    return text.upper().replace("-", "_")


def build():
    items = [
        Asset("access_point_clip", "L.avi", DATA, CLIP, *clips.ACCESS_POINT_SIZE, _access_point_clip,
              count=clips.ACCESS_POINT_FRAMES),
        Asset("internet_clip", "R.avi", DATA, CLIP, *clips.INTERNET_SIZE, _internet_clip,
              count=clips.INTERNET_FRAMES),
        Asset("app_icon", "quillox.ico", ASSETS, ICON, 256, 256, _icon(app_icon.draw, ICON_SIZES),
              count=len(ICON_SIZES), sizes=ICON_SIZES, resource="QLX_ICON_APP"),
    ]
    for size in LIST_SIZES:
        items.append(Asset("status_%d" % size, "status-%d.bmp" % size, ASSETS, BITMAP, size, size,
                           _strip([lambda s=s, size=size: status.draw(s, size) for s in status.ORDER]),
                           count=len(status.ORDER), resource="QLX_BITMAP_STATUS_%d" % size))
    for size in LIST_SIZES:
        items.append(Asset("device_types_%d" % size, "device-types-%d.bmp" % size, ASSETS, BITMAP, size,
                           size, _strip([lambda p=p, size=size: devices.draw(p, size) for p in devices.BY_TYPE]),
                           count=len(devices.BY_TYPE), resource="QLX_BITMAP_DEVICE_TYPES_%d" % size))
    for picture in devices.PICTURES:
        items.append(Asset("device_%s" % picture, "device-%s.ico" % picture, ASSETS, ICON,
                           max(DEVICE_ICON_SIZES), max(DEVICE_ICON_SIZES),
                           _icon(lambda size, p=picture: devices.draw(p, size), DEVICE_ICON_SIZES),
                           count=len(DEVICE_ICON_SIZES), sizes=DEVICE_ICON_SIZES,
                           resource="QLX_ICON_DEVICE_%s" % _identifier(picture)))
    for kind in glyphs.ALL:
        for size in GLYPH_SIZES:
            items.append(Asset("glyph_%s_%d" % (kind, size), "glyph-%s-%d.bmp" % (kind, size), ASSETS,
                               BITMAP, size, size, _bitmap(lambda k=kind, s=size: glyphs.draw(k, s)),
                               resource="QLX_BITMAP_GLYPH_%s_%d" % (_identifier(kind), size)))
    items.append(Asset("about_picture", "about.bmp", ASSETS, BITMAP, about.ABOUT_SIZE, about.ABOUT_SIZE,
                       _bitmap(about.about), resource="QLX_BITMAP_ABOUT"))
    items.append(Asset("sleep_picture", "sleep-countdown.bmp", ASSETS, BITMAP, about.SLEEP_SIZE,
                       about.SLEEP_SIZE, _bitmap(about.sleep_countdown), resource="QLX_BITMAP_SLEEP"))
    return items
