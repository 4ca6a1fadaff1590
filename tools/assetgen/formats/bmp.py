"""BMP files: 32 bits per pixel, BI_RGB, rows bottom-up, the fourth byte straight (not premultiplied)
alpha. This is the layout image lists with ILC_COLOR32 take, and what LoadImage with
LR_CREATEDIBSECTION hands back unchanged."""
import struct

FILE_HEADER_SIZE = 14
INFO_HEADER_SIZE = 40


def bgra_bottom_up(image):
    """The pixel bytes of an Image as BGRA rows from bottom to top (the DIB order)."""
    out = bytearray()
    for row in reversed(image.rows):
        for r, g, b, a in row:
            out.extend((b, g, r, a))
    return bytes(out)


def info_header(width, height, bit_count, image_size, compression=0, colours_used=0):
    return struct.pack("<IiiHHIIiiII", INFO_HEADER_SIZE, width, height, 1, bit_count, compression,
                       image_size, 0, 0, colours_used, 0)


def encode(image):
    pixels = bgra_bottom_up(image)
    offset = FILE_HEADER_SIZE + INFO_HEADER_SIZE
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + info_header(image.width, image.height, 32, len(pixels)) + pixels


def strip(images):
    """Pictures of one size side by side, left to right, as one picture (an image-list strip)."""
    from .image import Image
    height = images[0].height
    if any(i.height != height for i in images):
        raise ValueError("a strip needs pictures of one height")
    rows = [[p for image in images for p in image.rows[y]] for y in range(height)]
    return Image(sum(i.width for i in images), height, rows)
