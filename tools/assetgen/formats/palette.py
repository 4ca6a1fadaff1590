"""One 256-colour palette for all frames of a clip, and the mapping of pixels onto it.

A clip carries a single palette (palette changes inside the clip would count as frames of their
own), so the colours of every frame are chosen together: median cut, then a few rounds of moving
each entry to the mean of the colours it stands for. The background colour is kept exact at index
0, because the animation control takes the top-left pixel as its transparent colour.
"""
from collections import Counter

SIZE = 256


def _distance2(a, b):
    return (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2


def _mean(colours, counts):
    total = sum(counts[c] for c in colours)
    return tuple(int(round(sum(c[k] * counts[c] for c in colours) / total)) for k in range(3))


def _median_cut(counts, boxes_wanted):
    boxes = [list(counts)]
    while len(boxes) < boxes_wanted:
        def spread(box):
            return max(max(c[k] for c in box) - min(c[k] for c in box) for k in range(3))
        candidates = [b for b in boxes if len(b) > 1]
        if not candidates:
            break
        box = max(candidates, key=lambda b: spread(b) * sum(counts[c] for c in b) ** 0.5)
        axis = max(range(3), key=lambda k: max(c[k] for c in box) - min(c[k] for c in box))
        box.sort(key=lambda c: c[axis])
        half, running, cut = sum(counts[c] for c in box) / 2.0, 0, 1
        for index, colour in enumerate(box):
            running += counts[colour]
            if running >= half:
                cut = min(max(index, 1), len(box) - 1)
                break
        boxes.remove(box)
        boxes.extend([box[:cut], box[cut:]])
    return boxes


def build(frames, background):
    """A palette (list of (r, g, b), background first) for frames given as rows of (r, g, b)."""
    counts = Counter(p for frame in frames for row in frame for p in row)
    counts.pop(background, None)
    if len(counts) < SIZE:
        return [background] + sorted(counts)
    entries = [_mean(box, counts) for box in _median_cut(counts, SIZE - 1)]
    for _ in range(3):
        members = [[] for _ in entries]
        for colour in counts:
            members[min(range(len(entries)), key=lambda k: _distance2(colour, entries[k]))].append(colour)
        entries = [_mean(m, counts) if m else e for m, e in zip(members, entries)]
    return [background] + entries


class Mapper:
    """Nearest palette index of a colour, remembered per colour."""

    def __init__(self, palette):
        self.palette = palette
        self._known = {c: i for i, c in reversed(list(enumerate(palette)))}

    def index(self, colour):
        found = self._known.get(colour)
        if found is None:
            found = min(range(len(self.palette)), key=lambda k: _distance2(colour, self.palette[k]))
            self._known[colour] = found
        return found

    def frame(self, rows):
        return [bytes(self.index(p) for p in row) for row in rows]
