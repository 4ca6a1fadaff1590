"""The rasteriser: coverage must add up to the shapes' true areas, edges must be anti-aliased, and
layering must follow the "over" rule."""
import math
import random
import unittest

from raster import shapes
from raster.canvas import Canvas


def covered_area(shape, size=64):
    c = Canvas(size, size)
    return sum(c.coverage(shape, x, y) for y in range(size) for x in range(size))


class CoverageTest(unittest.TestCase):
    def test_filled_area_matches_geometry(self):
        cases = [
            ("circle", shapes.circle(32, 32, 20), math.pi * 400),
            ("pixel-aligned square", shapes.rect(10, 10, 30, 30), 400),
            ("half-pixel rectangle", shapes.rect(10.5, 10, 30, 20.5), 19.5 * 10.5),
            ("rounded rectangle", shapes.rounded_rect(8, 8, 48, 38, 6), 40 * 30 - (4 - math.pi) * 36),
            ("ellipse", shapes.ellipse(32, 32, 24, 10), math.pi * 240),
            ("ellipse outline", shapes.ellipse_ring(32, 32, 20, 20, 4), math.pi * (22 ** 2 - 18 ** 2)),
            ("triangle", shapes.polygon([(8, 8), (56, 8), (8, 40)]), 48 * 32 / 2),
            ("butt line", shapes.line(10, 32, 50, 32, 6, cap="butt"), 240),
            ("round line", shapes.line(10, 32, 50, 32, 6), 240 + math.pi * 9),
            ("quarter arc, butt ends", shapes.arc(32, 32, 20, 0, 90, 4, cap="butt"),
             math.pi * (22 ** 2 - 18 ** 2) / 4),
            ("three-quarter arc, round ends", shapes.arc(32, 32, 20, 45, 270, 4),
             math.pi * (22 ** 2 - 18 ** 2) * 0.75 + math.pi * 4),
            ("square minus circle", shapes.rect(12, 12, 52, 52) - shapes.circle(32, 32, 10), 1600 - math.pi * 100),
            ("overlapping union", shapes.rect(10, 10, 30, 30) | shapes.rect(20, 20, 40, 40), 700),
            ("intersection", shapes.rect(10, 10, 30, 30) & shapes.rect(20, 20, 40, 40), 100),
        ]
        for name, shape, area in cases:
            with self.subTest(name):
                self.assertAlmostEqual(covered_area(shape), area, delta=area * 0.01 + 1.0)

    def test_arc_angles_run_counter_clockwise_from_the_right(self):
        # The upper quarter (45 to 135 degrees) lies above the centre, none of it below.
        c = Canvas(64, 64)
        upper = shapes.arc(32, 32, 20, 45, 90, 4)
        self.assertEqual(c.coverage(upper, 31, 11), 1.0)
        self.assertEqual(c.coverage(upper, 31, 51), 0.0)
        self.assertEqual(c.coverage(upper, 51, 31), 0.0)

    def test_edge_pixels_get_partial_coverage(self):
        c = Canvas(8, 8)
        half = shapes.rect(0, 0, 4.5, 8)
        self.assertEqual(c.coverage(half, 3, 3), 1.0)
        self.assertAlmostEqual(c.coverage(half, 4, 3), 0.5)
        self.assertEqual(c.coverage(half, 5, 3), 0.0)

    def test_union_with_skipped_parts_agrees_with_plain_minimum(self):
        # The union leaves out parts whose box is too far to matter; the inside/outside answer must
        # be the one every part would give.
        rng = random.Random(7)
        parts = [shapes.circle(rng.uniform(0, 64), rng.uniform(0, 64), rng.uniform(1, 8)) for _ in range(12)]
        parts += [shapes.arc(32, 32, r, 30, 120, 3) for r in (8, 16, 24)]
        combined = shapes.union(*parts)
        for _ in range(3000):
            x, y = rng.uniform(-8, 72), rng.uniform(-8, 72)
            plain = min(p.distance(x, y) for p in parts)
            self.assertEqual(combined.distance(x, y) <= 0.0, plain <= 0.0, (x, y))
            self.assertLessEqual(combined.distance(x, y), max(plain, 0.0) + 1e-9)


class CompositingTest(unittest.TestCase):
    def test_layers_follow_the_over_rule(self):
        c = Canvas(4, 4)
        c.fill(shapes.rect(0, 0, 4, 4), (1.0, 0.0, 0.0, 1.0))
        c.fill(shapes.rect(0, 0, 2, 4), (0.0, 0.0, 1.0, 0.5))
        self.assertEqual(c.pixel(0, 0), (128, 0, 128, 255))
        self.assertEqual(c.pixel(3, 0), (255, 0, 0, 255))

    def test_partly_transparent_pixels_keep_their_colour(self):
        # Straight alpha out: a half-covered white edge stays white, only less opaque.
        c = Canvas(8, 8)
        c.fill(shapes.rect(0, 0, 4.5, 8), (1.0, 1.0, 1.0, 1.0))
        self.assertEqual(c.pixel(4, 0), (255, 255, 255, 128))
        self.assertEqual(c.pixel(6, 0), (0, 0, 0, 0))

    def test_canvas_drawn_onto_another_lands_at_its_offset(self):
        small = Canvas(2, 2, background=(0.0, 1.0, 0.0, 1.0))
        big = Canvas(6, 6, background=(1.0, 1.0, 1.0, 1.0))
        big.draw(small, 3, 1)
        self.assertEqual(big.pixel(3, 1), (0, 255, 0, 255))
        self.assertEqual(big.pixel(4, 2), (0, 255, 0, 255))
        self.assertEqual(big.pixel(2, 1), (255, 255, 255, 255))
        self.assertEqual(big.pixel(5, 1), (255, 255, 255, 255))


if __name__ == "__main__":
    unittest.main()
