"""AVI clips for the common-controls animation control.

Layout: RIFF 'AVI ' { LIST 'hdrl' { avih, LIST 'strl' { strh, strf } }, LIST 'movi' { one chunk per
frame }, idx1 }. The video is 8-bit palettised, either uncompressed (BI_RGB, chunks '00db') or
run-length encoded (BI_RLE8, chunks '00dc'). The animation control counts every chunk inside 'movi'
as a frame, so nothing else goes in there, and every frame is a key frame so seeking needs no history.
"""
import struct

from . import bmp, rle8

AVIF_HASINDEX = 0x10
AVIIF_KEYFRAME = 0x10
BI_RGB = 0
BI_RLE8 = 1


def _chunk(fourcc, data):
    return fourcc + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")


def _list(kind, body):
    return _chunk(b"LIST", kind + body)


def _uncompressed(rows_bottom_up, width):
    stride = (width + 3) & ~3
    return b"".join(bytes(row) + b"\0" * (stride - width) for row in rows_bottom_up)


def encode(width, height, frames, palette, microseconds_per_frame, compression="rle8"):
    """An AVI file. `frames` holds each frame's rows of palette indices, top row first."""
    if compression not in ("rle8", "none"):
        raise ValueError("unknown compression %r" % compression)
    if not frames or len(palette) > 256:
        raise ValueError("a clip needs at least one frame and at most 256 colours")
    rle = compression == "rle8"
    chunk_id = b"00dc" if rle else b"00db"
    bodies = []
    for rows in frames:
        if len(rows) != height or any(len(r) != width for r in rows):
            raise ValueError("a frame does not match the clip's size")
        bottom_up = list(reversed(rows))
        bodies.append(rle8.encode(bottom_up) if rle else _uncompressed(bottom_up, width))
    largest = max(len(b) for b in bodies)
    rate = 1000000
    bytes_per_second = largest * rate // microseconds_per_frame

    main_header = struct.pack("<10I4I", microseconds_per_frame, bytes_per_second, 0, AVIF_HASINDEX,
                              len(frames), 0, 1, largest, width, height, 0, 0, 0, 0)
    stream_header = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"RLE " if rle else b"DIB ", 0, 0, 0,
                                0, microseconds_per_frame, rate, 0, len(frames), largest, 0xFFFFFFFF, 0,
                                0, 0, width, height)
    colours = list(palette) + [(0, 0, 0)] * (256 - len(palette))
    # A run-length clip's frames differ in size; the format gives the largest so that a reader that
    # decodes with this one header never stops short of a frame's end.
    image_size = largest if rle else len(bodies[0])
    stream_format = bmp.info_header(width, height, 8, image_size, BI_RLE8 if rle else BI_RGB, 256)
    stream_format += b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)

    header_list = _list(b"hdrl", _chunk(b"avih", main_header)
                        + _list(b"strl", _chunk(b"strh", stream_header) + _chunk(b"strf", stream_format)))
    movi_body = bytearray()
    index = bytearray()
    for body in bodies:
        # Index offsets count from the 'movi' tag, the usual convention.
        index.extend(struct.pack("<4sIII", chunk_id, AVIIF_KEYFRAME, 4 + len(movi_body), len(body)))
        movi_body.extend(_chunk(chunk_id, body))
    content = b"AVI " + header_list + _list(b"movi", bytes(movi_body)) + _chunk(b"idx1", bytes(index))
    return b"RIFF" + struct.pack("<I", len(content)) + content


def _chunks(data, start, end):
    """(fourcc, body offset, body size) of the chunks between two offsets."""
    pos = start
    while pos + 8 <= end:
        fourcc = data[pos:pos + 4]
        size, = struct.unpack("<I", data[pos + 4:pos + 8])
        if pos + 8 + size > end:
            raise ValueError("chunk %r runs past its parent" % fourcc)
        yield fourcc, pos + 8, size
        pos += 8 + size + (size % 2)


def decode(data):
    """Reads back a clip this module writes: (width, height, palette, frames), each frame rows of
    palette indices from the top."""
    if data[:4] != b"RIFF" or data[8:12] != b"AVI ":
        raise ValueError("not an AVI file")
    width = height = compression = None
    colours, bodies = [], []
    for fourcc, offset, size in _chunks(data, 12, len(data)):
        kind = data[offset:offset + 4]
        if fourcc == b"LIST" and kind == b"hdrl":
            for inner, o2, s2 in _chunks(data, offset + 4, offset + size):
                if inner == b"LIST" and data[o2:o2 + 4] == b"strl":
                    for leaf, o3, s3 in _chunks(data, o2 + 4, o2 + s2):
                        if leaf == b"strf":
                            _, width, height, _, bits, compression, _, _, _, used, _ = struct.unpack(
                                "<IiiHHIIiiII", data[o3:o3 + 40])
                            if bits != 8:
                                raise ValueError("only 8-bit clips are read here")
                            colours = [(data[p + 2], data[p + 1], data[p])
                                       for p in range(o3 + 40, o3 + 40 + 4 * (used or 256), 4)]
        elif fourcc == b"LIST" and kind == b"movi":
            bodies = [data[o:o + s] for _, o, s in _chunks(data, offset + 4, offset + size)]
    if width is None:
        raise ValueError("no stream format")
    frames = []
    for body in bodies:
        if compression == BI_RLE8:
            bottom_up = rle8.decode(body, width, height)
        else:
            stride = (width + 3) & ~3
            bottom_up = [body[y * stride:y * stride + width] for y in range(height)]
        frames.append([list(row) for row in reversed(bottom_up)])
    return width, height, colours, frames
