"""An RGBA canvas that fills shapes with anti-aliased edges.

Colours are (r, g, b, a) tuples of floats 0..1 with straight alpha. The canvas keeps premultiplied
values, so that layering stays correct, and hands out straight 8-bit RGBA at the end.
"""
import math

# A pixel is wholly inside or outside a shape when its centre lies farther than half its diagonal
# from the edge; only pixels nearer than that are sampled.
_HALF_DIAGONAL = math.sqrt(0.5) + 1e-6


def _sample_offsets(n):
    step = 1.0 / n
    return [((i + 0.5) * step, (j + 0.5) * step) for j in range(n) for i in range(n)]


class Canvas:
    def __init__(self, width, height, background=None, samples=4):
        self.width = width
        self.height = height
        self._offsets = _sample_offsets(samples)
        self._r = [0.0] * (width * height)
        self._g = [0.0] * (width * height)
        self._b = [0.0] * (width * height)
        self._a = [0.0] * (width * height)
        if background is not None:
            self.fill_all(background)

    def fill_all(self, colour):
        r, g, b, a = colour
        n = self.width * self.height
        self._r, self._g, self._b, self._a = [r * a] * n, [g * a] * n, [b * a] * n, [a] * n

    def coverage(self, shape, x, y):
        """The fraction of pixel (x, y) that lies inside the shape."""
        d = shape.distance(x + 0.5, y + 0.5)
        if d >= _HALF_DIAGONAL:
            return 0.0
        if d <= -_HALF_DIAGONAL:
            return 1.0
        f = shape.distance
        hits = sum(1 for ox, oy in self._offsets if f(x + ox, y + oy) <= 0.0)
        return hits / len(self._offsets)

    def fill(self, shape, paint, opacity=1.0):
        """Paints the shape over what is there. `paint` is a colour or a function (x, y) -> colour."""
        x0, y0, x1, y1 = shape.bounds
        left, top = max(0, int(math.floor(x0)) - 1), max(0, int(math.floor(y0)) - 1)
        right, bottom = min(self.width, int(math.ceil(x1)) + 1), min(self.height, int(math.ceil(y1)) + 1)
        colour_at = paint if callable(paint) else None
        if colour_at is None:
            cr, cg, cb, ca = paint
        for y in range(top, bottom):
            row = y * self.width
            for x in range(left, right):
                cover = self.coverage(shape, x, y)
                if cover == 0.0:
                    continue
                if colour_at is not None:
                    cr, cg, cb, ca = colour_at(x + 0.5, y + 0.5)
                alpha = ca * cover * opacity
                if alpha <= 0.0:
                    continue
                i = row + x
                keep = 1.0 - alpha
                self._r[i] = cr * alpha + self._r[i] * keep
                self._g[i] = cg * alpha + self._g[i] * keep
                self._b[i] = cb * alpha + self._b[i] * keep
                self._a[i] = alpha + self._a[i] * keep

    def draw(self, other, left=0, top=0, opacity=1.0):
        """Lays another canvas over this one with its top-left corner at (left, top)."""
        for y in range(other.height):
            ty = top + y
            if not 0 <= ty < self.height:
                continue
            for x in range(other.width):
                tx = left + x
                if not 0 <= tx < self.width:
                    continue
                j = y * other.width + x
                alpha = other._a[j] * opacity
                if alpha <= 0.0:
                    continue
                i = ty * self.width + tx
                keep = 1.0 - alpha
                self._r[i] = other._r[j] * opacity + self._r[i] * keep
                self._g[i] = other._g[j] * opacity + self._g[i] * keep
                self._b[i] = other._b[j] * opacity + self._b[i] * keep
                self._a[i] = alpha + self._a[i] * keep

    def pixel(self, x, y):
        """Straight-alpha 8-bit (r, g, b, a) of one pixel."""
        i = y * self.width + x
        a = self._a[i]
        if a <= 0.0:
            return (0, 0, 0, 0)
        return (_byte(self._r[i] / a), _byte(self._g[i] / a), _byte(self._b[i] / a), _byte(a))

    def rgba_rows(self):
        """Top-to-bottom rows, each a list of straight-alpha 8-bit (r, g, b, a) tuples."""
        return [[self.pixel(x, y) for x in range(self.width)] for y in range(self.height)]


def _byte(v):
    return max(0, min(255, int(round(v * 255.0))))


def rgb(hex_text, alpha=1.0):
    """A colour from "#rrggbb"."""
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def mix(a, b, t):
    """The colour t of the way from a to b (0 gives a, 1 gives b)."""
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def vertical_gradient(top_y, top_colour, bottom_y, bottom_colour):
    span = (bottom_y - top_y) or 1.0

    def colour_at(x, y):
        return mix(top_colour, bottom_colour, max(0.0, min(1.0, (y - top_y) / span)))

    return colour_at
