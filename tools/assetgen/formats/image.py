"""A finished picture: straight-alpha 8-bit RGBA pixels, rows from top to bottom."""


class Image:
    def __init__(self, width, height, rows):
        if len(rows) != height or any(len(row) != width for row in rows):
            raise ValueError("rows do not match the size %dx%d" % (width, height))
        self.width = width
        self.height = height
        self.rows = rows

    @classmethod
    def from_canvas(cls, canvas):
        return cls(canvas.width, canvas.height, canvas.rgba_rows())

    def over(self, background_rgb):
        """The picture laid over an opaque colour: rows of (r, g, b) tuples."""
        br, bg, bb = background_rgb
        out = []
        for row in self.rows:
            line = []
            for r, g, b, a in row:
                if a == 255:
                    line.append((r, g, b))
                else:
                    line.append(((r * a + br * (255 - a) + 127) // 255,
                                 (g * a + bg * (255 - a) + 127) // 255,
                                 (b * a + bb * (255 - a) + 127) // 255))
            out.append(line)
        return out
