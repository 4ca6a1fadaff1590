"""Shapes as signed-distance functions in pixel coordinates (negative inside, positive outside).

Pixel (i, j) covers the square [i, i+1) x [j, j+1), so its centre is (i + 0.5, j + 0.5). A shape's
distance must never overstate the true distance to its edge: the canvas trusts it to decide which
pixels are wholly inside or outside, and samples only the rest. Exact distances and the min/max
combinations below all keep that promise.
"""
import math


class Shape:
    """A signed-distance function with a bounding box (x0, y0, x1, y1) that holds every inside point."""

    def __init__(self, distance, bounds, parts=None):
        self.distance = distance
        self.bounds = bounds
        self.parts = parts  # the pieces of a union, so that unions of unions stay flat

    def __or__(self, other):
        return union(self, other)

    def __and__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _intersect_box(self.bounds, other.bounds))

    def __sub__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.bounds)


def _box_distance(box, x, y):
    """Distance from a point to a box, 0 inside it: a lower bound of the distance to any shape in it."""
    dx = max(box[0] - x, 0.0, x - box[2])
    dy = max(box[1] - y, 0.0, y - box[3])
    return math.hypot(dx, dy)


def union(*shapes):
    """All the shapes together. A part whose box is farther away than the nearest part found so far
    cannot be nearer, so it is not asked; unions of many strokes stay quick that way."""
    parts = []
    for shape in shapes:
        parts.extend(shape.parts or [shape])
    boxes = [p.bounds for p in parts]
    distances = [p.distance for p in parts]

    def distance(x, y):
        best = math.inf
        for box, part in zip(boxes, distances):
            reach = _box_distance(box, x, y)
            if reach < best or reach == 0.0:
                d = part(x, y)
                if d < best:
                    best = d
        return best

    bounds = boxes[0]
    for box in boxes[1:]:
        bounds = _union_box(bounds, box)
    return Shape(distance, bounds, parts)


def _union_box(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _intersect_box(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def _ellipse_signed(x, y, cx, cy, rx, ry):
    """Signed distance to an ellipse's outline, by a few fixed-point steps towards the nearest point."""
    px, py = abs(x - cx), abs(y - cy)
    if rx == ry:
        return math.hypot(px, py) - rx
    tx = ty = math.sqrt(0.5)
    for _ in range(4):
        ex = (rx * rx - ry * ry) * tx ** 3 / rx
        ey = (ry * ry - rx * rx) * ty ** 3 / ry
        qx, qy = px - ex, py - ey
        q = math.hypot(qx, qy) or 1e-12
        r = math.hypot(rx * tx - ex, ry * ty - ey)
        tx = min(1.0, max(0.0, (qx * r / q + ex) / rx))
        ty = min(1.0, max(0.0, (qy * r / q + ey) / ry))
        t = math.hypot(tx, ty) or 1e-12
        tx, ty = tx / t, ty / t
    nearest = math.hypot(px - rx * tx, py - ry * ty)
    inside = (px / rx) ** 2 + (py / ry) ** 2 < 1.0
    return -nearest if inside else nearest


def ellipse(cx, cy, rx, ry):
    return Shape(lambda x, y: _ellipse_signed(x, y, cx, cy, rx, ry), (cx - rx, cy - ry, cx + rx, cy + ry))


def ellipse_ring(cx, cy, rx, ry, width):
    """An ellipse's outline of the given stroke width."""
    h = width / 2.0
    return Shape(lambda x, y: abs(_ellipse_signed(x, y, cx, cy, rx, ry)) - h,
                 (cx - rx - h, cy - ry - h, cx + rx + h, cy + ry + h))


def rounded_rect(x0, y0, x1, y1, radius):
    """An axis-aligned rectangle with corners rounded by `radius` (0 gives sharp corners)."""
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0, (y1 - y0) / 2.0
    r = max(0.0, min(radius, hx, hy))

    def distance(x, y):
        qx = abs(x - cx) - hx + r
        qy = abs(y - cy) - hy + r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r

    return Shape(distance, (x0, y0, x1, y1))


def rect(x0, y0, x1, y1):
    return rounded_rect(x0, y0, x1, y1, 0.0)


def _segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0.0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def line(ax, ay, bx, by, width, cap="round"):
    """A stroke from A to B; `cap` is "round" or "butt"."""
    h = width / 2.0
    if cap == "round":
        return Shape(lambda x, y: _segment_distance(x, y, ax, ay, bx, by) - h,
                     (min(ax, bx) - h, min(ay, by) - h, max(ax, bx) + h, max(ay, by) + h))
    length = math.hypot(bx - ax, by - ay)
    nx, ny = (-(by - ay) / length * h, (bx - ax) / length * h) if length else (0.0, h)
    return polygon([(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)])


def polyline(points, width, cap="round"):
    """Connected strokes through the points, joined round."""
    shape = None
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        piece = line(ax, ay, bx, by, width, cap)
        shape = piece if shape is None else shape | piece
    return shape


def polygon(points):
    """A closed polygon (even-odd rule) through the given vertices."""
    pts = list(points)
    edges = list(zip(pts, pts[1:] + pts[:1]))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]

    def distance(x, y):
        nearest = min(_segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -nearest if inside else nearest

    return Shape(distance, (min(xs), min(ys), max(xs), max(ys)))


def _angle_between(angle, start, sweep):
    """Whether `angle` lies on the counter-clockwise sweep from `start` (all in radians)."""
    return (angle - start) % (2.0 * math.pi) <= sweep


def arc(cx, cy, r, start_deg, sweep_deg, width, cap="round"):
    """A stroke along a circle's arc.

    Angles are in degrees as on a clock face turned to screen coordinates: 0 points right and the
    sweep runs counter-clockwise on screen (towards the top), so an arc from 45 sweeping 90 is the
    upper quarter.
    """
    h = width / 2.0
    start = math.radians(start_deg)
    sweep = math.radians(sweep_deg)
    ends = [(cx + r * math.cos(a), cy - r * math.sin(a)) for a in (start, start + sweep)]
    inner, outer = r - h, r + h

    def distance(x, y):
        dx, dy = x - cx, cy - y
        rho = math.hypot(dx, dy)
        if rho > 0.0 and _angle_between(math.atan2(dy, dx), start, sweep):
            return abs(rho - r) - h
        if cap == "round":
            return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - h
        best = math.inf
        for a in (start, start + sweep):
            ca, sa = math.cos(a), math.sin(a)
            best = min(best, _segment_distance(x, y, cx + inner * ca, cy - inner * sa,
                                               cx + outer * ca, cy - outer * sa))
        return best

    return Shape(distance, (cx - outer, cy - outer, cx + outer, cy + outer))
