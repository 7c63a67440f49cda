/*
 * Walks the tables of a TrueType file and refuses it at the first count, offset or glyph index
 * that leads outside its data or limits. Directory collects the tables, then Run's checks follow
 * in the order they depend on each other: Header sets the glyph count and location format,
 * Locations turns them into offsets_, and Glyphs walks the outlines those delimit. The readers in
 * Table do not test bounds themselves, so a Has call covering the bytes has to come before each
 * read. The first failure's message ends up in why.
 */
#include "engine/ui/FontCheck.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mv {
namespace {

// Packs four characters in the big-endian order U32 reads them, so "cmap" becomes 0x636d6170. The
// step through uint8_t keeps a negative char from spreading its sign bits.
constexpr uint32_t Tag(const char* t) {
    return static_cast<uint32_t>(static_cast<uint8_t>(t[0])) << 24 | static_cast<uint32_t>(static_cast<uint8_t>(t[1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(t[2])) << 8 | static_cast<uint32_t>(static_cast<uint8_t>(t[3]));
}

// One table of the file: reads are relative to its start and checked against its length.
struct Table {
    const uint8_t* base = nullptr;
    uint64_t len = 0;
    bool present = false;

    // Subtracting from len avoids the wrap that at + bytes could suffer. With len 10, Has(8, 2)
    // holds while Has(8, 3) and Has(11, 0) do not.
    bool Has(uint64_t at, uint64_t bytes) const { return at <= len && bytes <= len - at; }
    // Font files are big-endian: bytes 01 02 read as 0x0102. Unchecked, as are S16 and U32.
    uint16_t U16(uint64_t at) const { return static_cast<uint16_t>(base[at] << 8 | base[at + 1]); }
    int16_t S16(uint64_t at) const { return static_cast<int16_t>(U16(at)); }
    uint32_t U32(uint64_t at) const {
        return static_cast<uint32_t>(base[at]) << 24 | static_cast<uint32_t>(base[at + 1]) << 16 |
               static_cast<uint32_t>(base[at + 2]) << 8 | base[at + 3];
    }
};

// What a glyph's outline costs the library once composites are expanded.
struct GlyphCost {
    int state = 0;       // 0 not seen, 1 being walked (a cycle when met again), 2 done
    long vertices = 0;   // vertices the library builds for it
    double extent = 0;   // largest coordinate magnitude of those vertices
};

class Checker {
public:
    Checker(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Run() {
        if (size_ < 12) return Fail("shorter than a font header");
        file_ = {data_, size_, true};
        const uint32_t version = file_.U32(0);
        if (version != 0x00010000u && version != Tag("true")) return Fail("not a TrueType outline font");
        if (!Directory()) return false;
        for (const char* name : {"cmap", "head", "hhea", "hmtx", "glyf", "loca", "maxp"})
            if (!Find(name).present) return Fail(std::string("no ") + name + " table");
        // Evaluation stops at the first false, so later checks can rely on glyphs_, locFormat_ and
        // offsets_ from earlier ones.
        return Header() && Metrics() && Locations() && Glyphs() && CharacterMap() && Kerning() && Positioning();
    }

    std::string why;

private:
    bool Fail(const std::string& s) {
        if (why.empty()) why = s;
        return false;
    }

    bool Directory() {
        const uint16_t count = file_.U16(4);
        if (!file_.Has(12, 16ull * count)) return Fail("table directory past the end of the file");
        for (uint16_t i = 0; i < count; ++i) {
            // A record is 16 bytes: tag, checksum, offset from the file's start, length. Record 2
            // begins at byte 44.
            const uint64_t rec = 12 + 16ull * i;
            const uint32_t tag = file_.U32(rec), off = file_.U32(rec + 8), len = file_.U32(rec + 12);
            if (!file_.Has(off, len)) {
                std::string name(4, ' ');
                for (int k = 0; k < 4; ++k) {
                    const char c = static_cast<char>(tag >> (24 - 8 * k) & 0xff);
                    name[k] = c >= 32 && c < 127 ? c : '?';
                }
                return Fail("table '" + name + "' past the end of the file");
            }
            // The library takes the first table of a tag and treats offset 0 as absent.
            bool seen = false;
            for (const auto& t : tables_) seen = seen || t.first == tag;
            if (!seen && off != 0) tables_.push_back({tag, Table{data_ + off, len, true}});
        }
        return true;
    }

    // A missing table comes back with length 0, so Has fails for a read of even one byte.
    Table Find(const char* name) const {
        for (const auto& t : tables_)
            if (t.first == Tag(name)) return t.second;
        return {};
    }

    bool Header() {
        const Table head = Find("head"), maxp = Find("maxp");
        if (!head.Has(0, 54)) return Fail("head table too short");
        locFormat_ = head.U16(50);
        if (locFormat_ > 1) return Fail("unknown glyph location format");
        if (!maxp.Has(0, 6)) return Fail("maxp table too short");
        glyphs_ = maxp.U16(4);
        if (glyphs_ == 0) return Fail("no glyphs");
        return true;
    }

    bool Metrics() {
        const Table hhea = Find("hhea"), hmtx = Find("hmtx");
        if (!hhea.Has(0, 36)) return Fail("hhea table too short");
        // Text is scaled by the ascent-to-descent span: a tiny span blows glyphs up without bound.
        if (static_cast<int>(hhea.S16(4)) - hhea.S16(6) < 256) return Fail("ascent and descent too close");
        const uint16_t longMetrics = hhea.U16(34);
        if (longMetrics == 0) return Fail("no horizontal metrics");
        // The first longMetrics glyphs have 4 bytes each, the rest 2: 100 glyphs with 3 long
        // metrics need 12 + 194 = 206 bytes. The condition keeps the unsigned difference from
        // wrapping when there are more metrics than glyphs.
        const uint64_t need = 4ull * longMetrics + (glyphs_ > longMetrics ? 2ull * (glyphs_ - longMetrics) : 0);
        if (!hmtx.Has(0, need)) return Fail("hmtx table too short for its glyphs");
        return true;
    }

    bool Locations() {
        const Table loca = Find("loca"), glyf = Find("glyf");
        const uint64_t entry = locFormat_ == 0 ? 2 : 4;
        // One entry more than there are glyphs: glyph g occupies offsets_[g] up to offsets_[g +
        // 1], and the last entry closes the last glyph.
        if (!loca.Has(0, entry * (glyphs_ + 1ull))) return Fail("loca table too short for its glyphs");
        offsets_.resize(glyphs_ + 1u);
        for (uint32_t i = 0; i <= glyphs_; ++i) {
            // The short format stores half the offset, so an entry of 50 means byte 100.
            offsets_[i] = locFormat_ == 0 ? 2ull * loca.U16(2ull * i) : loca.U32(4ull * i);
            // Offsets that never fall, with the last inside glyf, put every glyph inside the table
            // and keep the length subtraction in Walk from wrapping. Equal neighbours are an empty
            // glyph.
            if (i > 0 && offsets_[i] < offsets_[i - 1]) return Fail("glyph " + std::to_string(i) + " starts before the one before it");
        }
        if (offsets_[glyphs_] > glyf.len) return Fail("glyphs past the end of the glyf table");
        return true;
    }

    bool Glyphs() {
        cost_.assign(glyphs_, GlyphCost{});
        // A glyph already walked as part of a composite returns at once, so an outline is read a
        // single time.
        for (uint32_t g = 0; g < glyphs_; ++g)
            if (!Walk(g, 0)) return false;
        return true;
    }

    // Walks glyph g as the library's outline reader does.
    bool Walk(uint32_t g, int depth) {
        GlyphCost& c = cost_[g];
        if (c.state == 2) return true;
        // State 1 is left only when the walk of a glyph finishes, so meeting it again means the
        // path came back: glyph 5 using 9 using 5.
        if (c.state == 1) return Fail("glyph " + std::to_string(g) + " contains itself");
        if (depth > FontCheck::kMaxCompositeDepth) return Fail("glyph " + std::to_string(g) + " nested too deep");
        c.state = 1;
        const Table glyf = Find("glyf");
        // Cut to this glyph's own bytes, so a read into its neighbour fails too.
        Table t{glyf.base + offsets_[g], offsets_[g + 1] - offsets_[g], true};
        const std::string name = "glyph " + std::to_string(g);
        bool ok = true;
        if (t.len > 0) {
            if (!t.Has(0, 10)) return Fail(name + ": shorter than its header");
            const int16_t contours = t.S16(0);
            if (contours > 0) ok = Simple(t, contours, name, c);
            else if (contours < 0) ok = Composite(t, depth, name, c);
        }
        if (!ok) return false;
        c.state = 2;
        return true;
    }

    bool Simple(const Table& t, int contours, const std::string& name, GlyphCost& c) {
        const uint64_t ends = 10;
        // The extra 2 bytes are the instruction length that follows the contour ends.
        if (!t.Has(ends, 2ull * contours + 2)) return Fail(name + ": contour ends past its end");
        // Strictly rising ends give each contour at least one point and make the last end the
        // highest: ends 3 and 7 mean 8 points, 0 to 3 and 4 to 7.
        for (int k = 1; k < contours; ++k)
            if (t.U16(ends + 2ull * k) <= t.U16(ends + 2ull * (k - 1))) return Fail(name + ": contour ends out of order");
        const uint32_t points = t.U16(ends + 2ull * contours - 2) + 1u;
        // From here p moves through instructions, flags, x and then y coordinates, which are
        // stored back to back with no offsets of their own; a miscounted byte would shift all that
        // follows.
        uint64_t p = ends + 2ull * contours;
        p += 2 + t.U16(p);  // instructions
        if (p > t.len) return Fail(name + ": instructions past its end");
        std::vector<uint8_t> flags(points);
        uint8_t flag = 0, repeat = 0;
        for (uint32_t i = 0; i < points; ++i) {
            if (repeat == 0) {
                if (!t.Has(p, 1)) return Fail(name + ": flags past its end");
                flag = t.base[p++];
                // The bit of value 8 adds a repeat count: a count of 3 gives this flag to 4 points
                // in all.
                if (flag & 8) {
                    if (!t.Has(p, 1)) return Fail(name + ": flags past its end");
                    repeat = t.base[p++];
                }
            } else {
                --repeat;
            }
            flags[i] = flag;
        }
        double extent = 0;
        for (int axis = 0; axis < 2; ++axis) {
            const uint8_t shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
            int64_t at = 0;
            for (uint32_t i = 0; i < points; ++i) {
                // With the short bit a one-byte size follows and the same bit is its sign, set for
                // plus. Without it, the same bit means an unchanged coordinate and no bytes, and
                // otherwise a signed two-byte step follows.
                if (flags[i] & shortBit) {
                    if (!t.Has(p, 1)) return Fail(name + ": points past its end");
                    at += (flags[i] & sameBit) ? t.base[p] : -t.base[p];
                    p += 1;
                } else if (!(flags[i] & sameBit)) {
                    if (!t.Has(p, 2)) return Fail(name + ": points past its end");
                    at += t.S16(p);
                    p += 2;
                }
                // Kept in 16 bits, as the library keeps each point.
                extent = std::max(extent, std::fabs(static_cast<double>(static_cast<int16_t>(at))));
            }
        }
        // The library looks one point ahead when a contour starts off the curve.
        const uint32_t lastStart = contours > 1 ? t.U16(ends + 2ull * contours - 4) + 1u : 0u;
        // Only the last contour matters: in an earlier one the next point exists. Ends 3 and 4
        // start the last contour at 4, the last of 5 points.
        if (lastStart == points - 1 && !(flags[points - 1] & 1)) return Fail(name + ": a contour of one off-curve point");
        c.vertices = static_cast<long>(points) + 2L * contours;
        c.extent = extent;
        if (c.vertices > FontCheck::kMaxGlyphVertices) return Fail(name + ": too many points");
        return true;
    }

    bool Composite(const Table& t, int depth, const std::string& name, GlyphCost& c) {
        uint64_t p = 10;
        long vertices = 0;
        double extent = 0;
        // Each round takes at least 6 bytes, so even a chain whose continue bit never clears stops
        // at the glyph's end.
        for (bool more = true; more;) {
            if (!t.Has(p, 4)) return Fail(name + ": components past its end");
            const uint16_t flags = t.U16(p), part = t.U16(p + 2);
            p += 4;
            // Point matching is not supported by the library: it would read the arguments as a scale.
            if (!(flags & 2)) return Fail(name + ": component placed by matching points");
            double dx = 0, dy = 0;
            const uint64_t args = (flags & 1) ? 4 : 2;
            if (!t.Has(p, args)) return Fail(name + ": components past its end");
            if (flags & 1) {
                dx = t.S16(p);
                dy = t.S16(p + 2);
            } else {
                dx = static_cast<int8_t>(t.base[p]);
                dy = static_cast<int8_t>(t.base[p + 1]);
            }
            p += args;
            double m[4] = {1, 0, 0, 1};
            // Sizes of a uniform scale, separate x and y scales, or a 2 by 2 matrix. Values are
            // fixed point with 14 fraction bits: 8192 is 0.5.
            const uint64_t scale = (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
            if (!t.Has(p, scale)) return Fail(name + ": components past its end");
            if (scale == 2) m[0] = m[3] = t.S16(p) / 16384.0;
            if (scale == 4) m[0] = t.S16(p) / 16384.0, m[3] = t.S16(p + 2) / 16384.0;
            if (scale == 8)
                for (int k = 0; k < 4; ++k) m[k] = t.S16(p + 2ull * k) / 16384.0;
            // Advanced before the part is looked at, so a skipped component leaves p at the next
            // one.
            p += scale;
            more = flags & 32;
            if (part >= glyphs_) continue;  // the library skips a component it cannot find
            if (!Walk(part, depth + 1)) return false;
            const GlyphCost& pc = cost_[part];
            // The library stores each transformed coordinate in 16 bits: it must fit.
            const double sx = std::sqrt(m[0] * m[0] + m[1] * m[1]), sy = std::sqrt(m[2] * m[2] + m[3] * m[3]);
            // An upper bound from magnitudes, whatever the signs: uniform scale 0.5, extent 1000
            // and dx 100 give 0.5 * (500 + 100) = 300.
            const double ex = sx * ((std::fabs(m[0]) + std::fabs(m[2])) * pc.extent + std::fabs(dx));
            const double ey = sy * ((std::fabs(m[1]) + std::fabs(m[3])) * pc.extent + std::fabs(dy));
            if (pc.vertices > 0 && std::max(ex, ey) >= 32767) return Fail(name + ": a component placed out of range");
            // Passed up so that an enclosing composite scales the size already reached here.
            if (pc.vertices > 0) extent = std::max({extent, ex, ey});
            // A part used twice counts twice, since it is expanded each time.
            vertices += pc.vertices;
            if (vertices > FontCheck::kMaxGlyphVertices) return Fail(name + ": too many points");
        }
        c.vertices = vertices;
        c.extent = extent;
        return true;
    }

    bool CharacterMap() {
        const Table cmap = Find("cmap");
        if (!cmap.Has(0, 4)) return Fail("cmap table too short");
        const uint16_t count = cmap.U16(2);
        if (!cmap.Has(4, 8ull * count)) return Fail("cmap records past its end");
        bool unicode = false;
        for (uint16_t i = 0; i < count; ++i) {
            const uint64_t rec = 4 + 8ull * i;
            const uint16_t platform = cmap.U16(rec), encoding = cmap.U16(rec + 2);
            // Only Unicode subtables are checked: platform 0, or platform 3 with encoding 1 or 10.
            // Others are skipped, but at least one must match.
            if (!(platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))) continue;
            const uint32_t off = cmap.U32(rec + 4);
            if (off >= cmap.len) return Fail("cmap subtable past its end");
            if (!Subtable(Table{cmap.base + off, cmap.len - off, true})) return false;
            unicode = true;
        }
        if (!unicode) return Fail("no Unicode character map");
        return true;
    }

    bool Glyph(uint64_t id, const char* format) {
        if (id < glyphs_) return true;
        return Fail(std::string("cmap format ") + format + " maps to a glyph the font lacks");
    }

    bool Subtable(const Table& t) {
        if (!t.Has(0, 4)) return Fail("cmap subtable too short");
        switch (t.U16(0)) {
            case 0: {
                const uint16_t length = t.U16(2);
                if (!t.Has(0, length)) return Fail("cmap format 0 past its end");
                for (uint64_t i = 6; i < length; ++i)
                    if (!Glyph(t.base[i], "0")) return false;
                return true;
            }
            case 6: {
                if (!t.Has(0, 10)) return Fail("cmap format 6 too short");
                const uint16_t n = t.U16(8);
                if (!t.Has(10, 2ull * n)) return Fail("cmap format 6 past its end");
                for (uint16_t i = 0; i < n; ++i)
                    if (!Glyph(t.U16(10 + 2ull * i), "6")) return false;
                return true;
            }
            case 4: return Format4(t);
            case 12:
            case 13: {
                if (!t.Has(0, 16)) return Fail("cmap format 12 too short");
                const uint32_t groups = t.U32(12);
                if (!t.Has(16, 12ull * groups)) return Fail("cmap format 12 past its end");
                const bool ranged = t.U16(0) == 12;
                for (uint32_t i = 0; i < groups; ++i) {
                    const uint64_t g = 16 + 12ull * i;
                    const uint32_t first = t.U32(g), last = t.U32(g + 4), glyph = t.U32(g + 8);
                    if (last < first) return Fail("cmap format 12 group ends before it starts");
                    // Format 12 counts glyphs up along the group, so its last is the highest:
                    // codes 65 to 90 from glyph 36 end at 61. Format 13 gives the whole group one
                    // glyph. The 64-bit sum cannot wrap.
                    if (!Glyph(ranged ? uint64_t{glyph} + (last - first) : glyph, ranged ? "12" : "13")) return false;
                }
                return true;
            }
            default: return Fail("cmap format " + std::to_string(t.U16(0)) + " not supported");
        }
    }

    bool Format4(const Table& t) {
        if (!t.Has(0, 14)) return Fail("cmap format 4 too short");
        const uint16_t segX2 = t.U16(6);
        if (segX2 == 0 || segX2 % 2) return Fail("cmap format 4 segment count odd or zero");
        const uint32_t segs = segX2 / 2u;
        if (!t.Has(0, 16 + 8ull * segs)) return Fail("cmap format 4 segments past its end");
        // The library's search trusts these three fields: only the values they must have keep it in the arrays.
        uint32_t power = 1, log = 0;
        while (power * 2 <= segs) power *= 2, ++log;
        // For 39 segments power is 32 and log 5, so the fields must be 64, 5 and 14.
        if (t.U16(8) != 2 * power || t.U16(10) != log || t.U16(12) != 2 * (segs - power))
            return Fail("cmap format 4 search fields wrong");
        // Four parallel arrays of 2-byte entries; the 2 bytes between ends and starts are padding.
        const uint64_t ends = 14, starts = 16 + 2ull * segs, deltas = 16 + 4ull * segs, ranges = 16 + 6ull * segs;
        for (uint32_t s = 0; s < segs; ++s) {
            const uint32_t first = t.U16(starts + 2ull * s), last = t.U16(ends + 2ull * s);
            if (last < first) return Fail("cmap format 4 segment ends before it starts");
            // Ascending, separate segments suit a binary search and also limit the loop below to
            // 65536 codes over the whole table.
            if (s > 0 && first <= t.U16(ends + 2ull * (s - 1))) return Fail("cmap format 4 segments overlap");
            const uint16_t delta = t.U16(deltas + 2ull * s), range = t.U16(ranges + 2ull * s);
            // c is wider than 16 bits, so a segment ending at 65535 still ends the loop.
            for (uint32_t c = first; c <= last; ++c) {
                if (range == 0) {
                    // The sum wraps at 16 bits, which is how deltas express downward shifts: code
                    // 65 with delta 65500 is glyph 29.
                    if (!Glyph((c + delta) & 0xffffu, "4")) return false;
                    continue;
                }
                // range counts bytes from its own slot in the ranges array, not from the start of
                // the subtable. With range 4, the third code reads 8 bytes past the slot.
                const uint64_t at = ranges + 2ull * s + range + 2ull * (c - first);
                if (!t.Has(at, 2)) return Fail("cmap format 4 glyph array past its end");
                if (!Glyph(t.U16(at), "4")) return false;
            }
        }
        return true;
    }

    bool Kerning() {
        const Table kern = Find("kern");
        if (!kern.present) return true;
        if (!kern.Has(0, 4)) return Fail("kern table too short");
        if (kern.U16(2) < 1) return true;
        if (!kern.Has(0, 10)) return Fail("kern table too short");
        if (kern.U16(8) != 1) return true;
        // The first test covers the pair count at byte 10, so it must stay on the left. Pairs are
        // 6 bytes each.
        if (!kern.Has(0, 18) || !kern.Has(18, 6ull * kern.U16(10))) return Fail("kern pairs past its end");
        return true;
    }

    // The GPOS pair adjustments the library reads for kerning.
    bool Positioning() {
        const Table gpos = Find("GPOS");
        if (!gpos.present) return true;
        if (!gpos.Has(0, 4)) return Fail("GPOS table too short");
        if (gpos.U16(0) != 1 || gpos.U16(2) != 0) return true;
        if (!gpos.Has(0, 10)) return Fail("GPOS table too short");
        const uint64_t list = gpos.U16(8);
        if (!gpos.Has(list, 2) || !gpos.Has(list + 2, 2ull * gpos.U16(list))) return Fail("GPOS lookups past its end");
        for (uint32_t i = 0, n = gpos.U16(list); i < n; ++i) {
            // Offsets nest: a lookup is relative to the list, a subtable to its lookup, and
            // coverage to its subtable.
            const uint64_t lookup = list + gpos.U16(list + 2 + 2ull * i);
            if (!gpos.Has(lookup, 6)) return Fail("GPOS lookup past its end");
            if (gpos.U16(lookup) != 2) continue;
            const uint16_t subtables = gpos.U16(lookup + 4);
            if (!gpos.Has(lookup + 6, 2ull * subtables)) return Fail("GPOS lookup past its end");
            for (uint16_t s = 0; s < subtables; ++s)
                if (!PairAdjustment(gpos, lookup + gpos.U16(lookup + 6 + 2ull * s))) return false;
        }
        return true;
    }

    // The largest coverage index a coverage table can give, -1 when it gives none.
    bool Coverage(const Table& t, uint64_t at, int64_t& maxIndex) {
        maxIndex = -1;
        if (!t.Has(at, 4)) return Fail("GPOS coverage past its end");
        const uint16_t format = t.U16(at), n = t.U16(at + 2);
        if (format == 1) {
            if (!t.Has(at + 4, 2ull * n)) return Fail("GPOS coverage past its end");
            maxIndex = static_cast<int64_t>(n) - 1;
        } else if (format == 2) {
            if (!t.Has(at + 4, 6ull * n)) return Fail("GPOS coverage past its end");
            for (uint16_t r = 0; r < n; ++r) {
                const uint64_t rec = at + 4 + 6ull * r;
                const int64_t first = t.U16(rec), last = t.U16(rec + 2);
                // A range from glyph 10 to 14 with start index 3 reaches index 7. Ranges that run
                // backwards contain no glyph and are ignored.
                if (last >= first) maxIndex = std::max<int64_t>(maxIndex, t.U16(rec + 4) + (last - first));
            }
        }
        return true;
    }

    bool ClassDef(const Table& t, uint64_t at) {
        if (!t.Has(at, 4)) return Fail("GPOS class table past its end");
        const uint16_t format = t.U16(at);
        // The Has for the header comes first because the count at byte 4 lies beyond the 4 bytes
        // checked above.
        if (format == 1 && !(t.Has(at, 6) && t.Has(at + 6, 2ull * t.U16(at + 4)))) return Fail("GPOS class table past its end");
        if (format == 2 && !t.Has(at + 4, 6ull * t.U16(at + 2))) return Fail("GPOS class table past its end");
        return true;
    }

    bool PairAdjustment(const Table& t, uint64_t at) {
        if (!t.Has(at, 4)) return Fail("GPOS pair adjustment past its end");
        int64_t maxIndex = -1;
        if (!Coverage(t, at + t.U16(at + 2), maxIndex)) return false;
        if (maxIndex < 0) return true;
        if (!t.Has(at, 8)) return Fail("GPOS pair adjustment past its end");
        const uint16_t format = t.U16(at), value1 = t.U16(at + 4), value2 = t.U16(at + 6);
        if (value1 != 4 || value2 != 0) return true;  // the library reads no further
        if (format == 1) {
            if (!t.Has(at, 10)) return Fail("GPOS pair adjustment past its end");
            const uint16_t sets = t.U16(at + 8);
            // The coverage index selects a pair set, so 5 sets allow indices 0 to 4.
            if (maxIndex >= sets) return Fail("GPOS coverage larger than its pair sets");
            if (!t.Has(at + 10, 2ull * sets)) return Fail("GPOS pair sets past its end");
            for (uint16_t s = 0; s < sets; ++s) {
                const uint64_t set = at + t.U16(at + 10 + 2ull * s);
                // A pair is 4 bytes, the second glyph and one value, because only value1 = 4 with
                // value2 = 0 gets this far.
                if (!t.Has(set, 2) || !t.Has(set + 2, 4ull * t.U16(set))) return Fail("GPOS pair set past its end");
            }
        } else if (format == 2) {
            if (!t.Has(at, 16)) return Fail("GPOS pair adjustment past its end");
            if (!ClassDef(t, at + t.U16(at + 8)) || !ClassDef(t, at + t.U16(at + 10))) return false;
            // One 2-byte value for each pair of classes: 3 by 4 classes need 24 bytes. Starting
            // with 2ull makes the product 64-bit.
            if (!t.Has(at + 16, 2ull * t.U16(at + 12) * t.U16(at + 14))) return Fail("GPOS class pairs past its end");
        }
        return true;
    }

    // Borrowed, and the tables point into it, so the bytes must outlive the checker.
    const uint8_t* data_;
    size_t size_;
    Table file_;
    std::vector<std::pair<uint32_t, Table>> tables_;
    uint16_t locFormat_ = 0;
    uint32_t glyphs_ = 0;
    std::vector<uint64_t> offsets_;
    std::vector<GlyphCost> cost_;
};

}  // namespace

bool FontCheck::Validate(const uint8_t* data, size_t size, std::string* why) {
    if (!data) {
        if (why) *why = "no data";
        return false;
    }
    Checker c(data, size);
    const bool ok = c.Run();
    if (!ok && why) *why = c.why;
    return ok;
}

}  // namespace mv
