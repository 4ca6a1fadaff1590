"""PNG files (8-bit RGBA, no interlace) for the previews and the large icon size."""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def _sub_filtered(raw):
    out = bytearray(raw)
    for i in range(len(raw) - 1, 3, -1):
        out[i] = (raw[i] - raw[i - 4]) & 0xFF
    return out


def encode(image):
    """The PNG bytes of an Image."""
    scanlines = bytearray()
    for row in image.rows:
        raw = bytearray()
        for pixel in row:
            raw.extend(pixel)
        sub = _sub_filtered(raw)
        # Take whichever filter leaves smaller residues; flat art usually prefers "sub".
        if sum(v if v < 128 else 256 - v for v in sub) < sum(v if v < 128 else 256 - v for v in raw):
            scanlines.append(1)
            scanlines.extend(sub)
        else:
            scanlines.append(0)
            scanlines.extend(raw)
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 6, 0, 0, 0)
    return (SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(scanlines), 9))
            + _chunk(b"IEND", b""))


def decode(data):
    """Reads back what `encode` writes (8-bit RGBA, filters none and sub): (width, height, rows)."""
    if data[:8] != SIGNATURE:
        raise ValueError("not a PNG file")
    pos, idat, width, height = 8, bytearray(), None, None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError("bad CRC in chunk %r" % kind)
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if (depth, colour_type) != (8, 6):
                raise ValueError("only 8-bit RGBA is read here")
        elif kind == b"IDAT":
            idat.extend(body)
        pos += 12 + length
    raw = zlib.decompress(bytes(idat))
    stride = width * 4 + 1
    rows = []
    for y in range(height):
        line = bytearray(raw[y * stride + 1:(y + 1) * stride])
        kind = raw[y * stride]
        if kind == 1:
            for i in range(4, len(line)):
                line[i] = (line[i] + line[i - 4]) & 0xFF
        elif kind != 0:
            raise ValueError("filter %d is not read here" % kind)
        rows.append([tuple(line[i:i + 4]) for i in range(0, len(line), 4)])
    return width, height, rows
