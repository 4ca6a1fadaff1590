"""Run-length encoding of 8-bit bitmaps (BI_RLE8), one self-contained frame at a time.

Frames use only runs, absolute stretches, end-of-line and end-of-bitmap: no delta jumps, so every
frame decodes alone and any frame can be shown first.
"""

_MIN_ABSOLUTE = 3   # absolute mode needs at least three bytes; shorter stretches go as runs
_MAX_COUNT = 255


def _run_length(row, start):
    value = row[start]
    end = start + 1
    while end < len(row) and row[end] == value and end - start < _MAX_COUNT:
        end += 1
    return end - start


def encode_row(row):
    out = bytearray()
    i, n = 0, len(row)
    while i < n:
        run = _run_length(row, i)
        if run >= _MIN_ABSOLUTE or run == n - i:
            out.extend((run, row[i]))
            i += run
            continue
        # Gather bytes until the next run worth encoding as a run.
        j = i
        while j < n and j - i < _MAX_COUNT and _run_length(row, j) < _MIN_ABSOLUTE:
            j += _run_length(row, j)
        j = min(j, i + _MAX_COUNT)
        stretch = row[i:j]
        if len(stretch) < _MIN_ABSOLUTE:
            for value in stretch:
                out.extend((1, value))
        else:
            out.extend((0, len(stretch)))
            out.extend(stretch)
            if len(stretch) % 2:
                out.append(0)   # absolute stretches end on a 16-bit boundary
        i = j
    return bytes(out)


def encode(rows_bottom_up):
    """One frame from its rows of palette indices, bottom row first (the DIB order)."""
    out = bytearray()
    last = len(rows_bottom_up) - 1
    for index, row in enumerate(rows_bottom_up):
        out.extend(encode_row(row))
        out.extend((0, 1) if index == last else (0, 0))
    return bytes(out)


def decode(data, width, height):
    """Rows bottom-up of palette indices. Raises ValueError on anything that leaves the bitmap,
    runs past the data or never reaches end-of-bitmap; pixels not written stay 0."""
    rows = [bytearray(width) for _ in range(height)]
    x = y = 0
    i = 0

    def put(value):
        nonlocal x
        if y >= height or x >= width:
            raise ValueError("pixel outside the bitmap at %d,%d" % (x, y))
        rows[y][x] = value
        x += 1

    while True:
        if i + 1 >= len(data):
            raise ValueError("data ended before end-of-bitmap")
        count, value = data[i], data[i + 1]
        i += 2
        if count > 0:
            for _ in range(count):
                put(value)
        elif value == 0:
            x, y = 0, y + 1
        elif value == 1:
            return [bytes(r) for r in rows]
        elif value == 2:
            if i + 1 >= len(data):
                raise ValueError("data ended inside a delta")
            x, y = x + data[i], y + data[i + 1]
            i += 2
        else:
            if i + value > len(data):
                raise ValueError("data ended inside an absolute stretch")
            for b in data[i:i + value]:
                put(b)
            i += value + (value % 2)
