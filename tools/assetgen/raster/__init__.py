"""A small anti-aliased rasteriser: shapes given by signed distance, filled onto an RGBA canvas."""
