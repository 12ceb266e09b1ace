"""Reads window dumps of xwd (24/32-bit ZPixmap, as Xvfb gives them) and writes PNG files."""
import struct
import zlib


def load(path):
    """Returns (width, height, rows) where rows[y][x] is an (r, g, b) tuple, y from the top."""
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, _version, _format, _depth, width, height = header[:6]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    red_mask, green_mask, blue_mask = header[14], header[15], header[16]
    colours = header[19]
    offset = header_size + colours * 12
    if bits_per_pixel != 32:
        raise ValueError("only 32-bit window dumps are read, this one has %d bits" % bits_per_pixel)
    order = "<" if byte_order == 0 else ">"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift(m) for m in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(height):
        line = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * 4]
        values = struct.unpack(order + "%dI" % width, line)
        rows.append([((v >> shifts[0]) & 255, (v >> shifts[1]) & 255, (v >> shifts[2]) & 255) for v in values])
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)
