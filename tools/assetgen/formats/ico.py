"""ICO files: one entry per size, 32-bit BGRA with an AND mask; the 256-pixel entry as PNG."""
import struct

from . import bmp, png


def _and_mask(image):
    """One bit per pixel, set where the pixel is fully transparent; rows bottom-up, 32-bit aligned."""
    stride = ((image.width + 31) // 32) * 4
    out = bytearray()
    for row in reversed(image.rows):
        line = bytearray(stride)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        out.extend(line)
    return bytes(out)


def _entry_data(image):
    if image.width >= 256:
        return png.encode(image)
    pixels = bmp.bgra_bottom_up(image)
    mask = _and_mask(image)
    # An icon's header counts the colour rows and the mask rows together, hence twice the height.
    header = bmp.info_header(image.width, image.height * 2, 32, len(pixels) + len(mask))
    return header + pixels + mask


def encode(images):
    """An icon file holding the given square pictures, smallest first."""
    images = sorted(images, key=lambda i: i.width)
    blobs = [_entry_data(i) for i in images]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for image, blob in zip(images, blobs):
        side = lambda v: 0 if v >= 256 else v
        out.extend(struct.pack("<BBBBHHII", side(image.width), side(image.height), 0, 0, 1, 32,
                               len(blob), offset))
        offset += len(blob)
    for blob in blobs:
        out.extend(blob)
    return bytes(out)
