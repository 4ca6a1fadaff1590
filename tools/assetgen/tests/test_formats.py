"""The file writers: every format is read back (with the readers kept beside the writers, or by
hand where the layout is the point) on small pictures that exercise its awkward corners."""
import struct
import unittest

from formats import avi, bmp, ico, palette, png, rle8
from formats.image import Image

RED, CLEAR = (255, 0, 0, 255), (0, 0, 0, 0)


def solid(width, height, pixel):
    return Image(width, height, [[pixel] * width for _ in range(height)])


class Rle8Test(unittest.TestCase):
    def test_rows_survive_a_round_trip(self):
        cases = {
            "one long run past 255": [5] * 300,
            "all different, longer than one absolute stretch": [i % 251 for i in range(300)],
            "single odd byte between runs": [1, 1, 1, 2, 3, 3, 3],
            "two odd bytes between runs": [1, 1, 1, 2, 4, 3, 3, 3],
            "odd-length absolute stretch (padded)": [9, 8, 7, 6, 5, 4, 4, 4, 4],
            "pairs that never reach a run": [1, 1, 2, 2, 3, 3, 4, 4],
            "row of one pixel": [42],
            "two at the end": [0, 0, 0, 0, 7, 8],
            "run exactly 255 then one": [3] * 255 + [4],
        }
        for name, row in cases.items():
            with self.subTest(name):
                frame = [bytes(row), bytes(reversed(row))]
                encoded = rle8.encode(frame)
                self.assertEqual(rle8.decode(encoded, len(row), 2), frame)
                self.assertEqual(encoded[-2:], b"\x00\x01")

    def test_absolute_stretches_end_on_a_word_boundary(self):
        encoded = rle8.encode_row(bytes([9, 8, 7]))
        self.assertEqual(encoded, bytes([0, 3, 9, 8, 7, 0]))

    def test_malformed_data_is_refused(self):
        cases = {
            "no end-of-bitmap": bytes([2, 1]),
            "run past the row": bytes([3, 1, 0, 1]),
            "absolute stretch past the data": bytes([0, 5, 1, 2]),
            "more rows than the frame": bytes([2, 1, 0, 0, 2, 1, 0, 0, 2, 1, 0, 1]),
        }
        for name, data in cases.items():
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    rle8.decode(data, 2, 2)


class PaletteTest(unittest.TestCase):
    def test_few_colours_are_kept_exactly_with_the_background_first(self):
        background = (240, 240, 240)
        frame = [[(1, 2, 3), background, (200, 10, 10)], [(1, 2, 3), (0, 0, 0), background]]
        colours = palette.build([frame], background)
        self.assertEqual(colours[0], background)
        self.assertEqual(len(colours), 4)
        mapper = palette.Mapper(colours)
        self.assertEqual([[colours[i] for i in row] for row in mapper.frame(frame)], frame)

    def test_many_colours_are_brought_down_to_256_and_stay_close(self):
        background = (240, 240, 240)
        frame = [[(r * 16, g * 16, (r * g) % 256) for g in range(16)] for r in range(16)]
        frame += [[(255 - r, r, 128) for r in range(0, 256, 2)]]
        frame.append([background] * 16)
        frame = [row[:16] for row in frame]
        colours = palette.build([frame], background)
        self.assertLessEqual(len(colours), 256)
        self.assertEqual(colours[0], background)
        mapper = palette.Mapper(colours)
        worst = max(max(abs(a - b) for a, b in zip(p, colours[mapper.index(p)])) for row in frame for p in row)
        self.assertLessEqual(worst, 16)
        self.assertEqual(mapper.index(background), 0)


class ClipTest(unittest.TestCase):
    WIDTH, HEIGHT = 5, 3  # an odd width, so uncompressed rows need padding

    def frames(self):
        return [[[(x + y + n) % 4 for x in range(self.WIDTH)] for y in range(self.HEIGHT)] for n in range(3)]

    def test_both_encodings_read_back_frame_for_frame(self):
        colours = [(240, 240, 240), (255, 0, 0), (0, 255, 0), (0, 0, 255)]
        for compression in ("rle8", "none"):
            with self.subTest(compression):
                data = avi.encode(self.WIDTH, self.HEIGHT, self.frames(), colours, 50000, compression)
                width, height, read_colours, frames = avi.decode(data)
                self.assertEqual((width, height), (self.WIDTH, self.HEIGHT))
                self.assertEqual(read_colours[:4], colours)
                self.assertEqual(len(read_colours), 256)
                self.assertEqual(frames, self.frames())

    def test_index_points_at_each_frame_chunk(self):
        data = avi.encode(self.WIDTH, self.HEIGHT, self.frames(), [(0, 0, 0)] * 4, 50000, "rle8")
        movi = data.index(b"movi")
        idx1 = data.index(b"idx1")
        count, = struct.unpack("<I", data[idx1 + 4:idx1 + 8])
        self.assertEqual(count, 16 * 3)
        for n in range(3):
            chunk_id, flags, offset, size = struct.unpack("<4sIII", data[idx1 + 8 + 16 * n:idx1 + 24 + 16 * n])
            self.assertEqual(chunk_id, b"00dc")
            self.assertEqual(flags, avi.AVIIF_KEYFRAME)
            self.assertEqual(data[movi + offset:movi + offset + 4], b"00dc")
            self.assertEqual(struct.unpack("<I", data[movi + offset + 4:movi + offset + 8])[0], size)

    def test_headers_carry_frame_count_rate_and_size(self):
        data = avi.encode(self.WIDTH, self.HEIGHT, self.frames(), [(0, 0, 0)] * 4, 66667, "none")
        avih = data.index(b"avih") + 8
        micro, _, _, flags, total, _, streams, _, width, height = struct.unpack("<10I", data[avih:avih + 40])
        self.assertEqual((micro, total, streams, width, height), (66667, 3, 1, self.WIDTH, self.HEIGHT))
        self.assertTrue(flags & avi.AVIF_HASINDEX)
        strh = data.index(b"strh") + 8
        kind, handler = struct.unpack("<4s4s", data[strh:strh + 8])
        scale, rate, _, length = struct.unpack("<4I", data[strh + 20:strh + 36])
        self.assertEqual((kind, handler, length), (b"vids", b"DIB ", 3))
        self.assertAlmostEqual(rate / scale, 15.0, places=3)
        self.assertEqual(struct.unpack("<I", data[4:8])[0], len(data) - 8)

    def test_mismatched_frames_are_refused(self):
        with self.assertRaises(ValueError):
            avi.encode(4, 2, [[[0] * 4, [0] * 3]], [(0, 0, 0)], 1000)


class IconAndBitmapTest(unittest.TestCase):
    def test_icon_entries_hold_bitmaps_with_masks_and_png_for_256(self):
        small = Image(2, 2, [[RED, CLEAR], [CLEAR, RED]])
        data = ico.encode([solid(256, 256, RED), small])
        reserved, kind, count = struct.unpack("<HHH", data[:6])
        self.assertEqual((reserved, kind, count), (0, 1, 2))
        entries = [struct.unpack("<BBBBHHII", data[6 + 16 * i:22 + 16 * i]) for i in range(2)]
        self.assertEqual([(e[0], e[1]) for e in entries], [(2, 2), (0, 0)])  # smallest first, 0 means 256
        size, offset = entries[0][6], entries[0][7]
        header = struct.unpack("<IiiHH", data[offset:offset + 16])
        self.assertEqual(header, (40, 2, 4, 1, 32))  # twice the height: colour rows plus mask rows
        pixels = data[offset + 40:offset + 40 + 16]
        mask = data[offset + 56:offset + size]
        self.assertEqual(pixels[:4], bytes((0, 0, 0, 0)))  # bottom-left: clear
        self.assertEqual(pixels[4:8], bytes((0, 0, 255, 255)))  # bottom-right: red, as BGRA
        self.assertEqual(mask, bytes([0x80, 0, 0, 0, 0x40, 0, 0, 0]))  # set where clear, rows bottom-up
        big = data[entries[1][7]:entries[1][7] + entries[1][6]]
        width, height, rows = png.decode(big)
        self.assertEqual((width, height, rows[100][100]), (256, 256, RED))

    def test_bitmap_is_bottom_up_bgra_with_straight_alpha(self):
        half = (10, 20, 30, 128)
        image = Image(2, 1, [[RED, half]])
        data = bmp.encode(image)
        self.assertEqual(data[:2], b"BM")
        self.assertEqual(struct.unpack("<I", data[2:6])[0], len(data))
        self.assertEqual(struct.unpack("<iiHHI", data[18:34]), (2, 1, 1, 32, 0))
        self.assertEqual(data[54:], bytes((0, 0, 255, 255, 30, 20, 10, 128)))

    def test_strip_lays_cells_side_by_side(self):
        a, b = solid(2, 2, RED), solid(2, 2, CLEAR)
        strip = bmp.strip([a, b, a])
        self.assertEqual((strip.width, strip.height), (6, 2))
        self.assertEqual(strip.rows[1], [RED, RED, CLEAR, CLEAR, RED, RED])
        with self.assertRaises(ValueError):
            bmp.strip([a, solid(2, 3, RED)])


class PngTest(unittest.TestCase):
    def test_pictures_survive_a_round_trip(self):
        rows = [[(x * 17 % 256, y * 31 % 256, (x ^ y) % 256, (x * y) % 256) for x in range(13)] for y in range(7)]
        width, height, back = png.decode(png.encode(Image(13, 7, rows)))
        self.assertEqual((width, height, back), (13, 7, rows))

    def test_damaged_chunk_is_noticed(self):
        data = bytearray(png.encode(solid(3, 3, RED)))
        data[20] ^= 0xFF  # inside IHDR
        with self.assertRaises(ValueError):
            png.decode(bytes(data))


if __name__ == "__main__":
    unittest.main()
