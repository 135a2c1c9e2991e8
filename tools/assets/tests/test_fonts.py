"""Pre-shaped texts: that they draw as HarfBuzz would, fit their lines and the glyph table, and refuse bad sources."""

import io
import json
import re
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from workshop import fonts
from workshop.fonts.face import Face
from workshop.fonts.preshaped import GLYPH_TABLE, Code
from workshop.job import SourceError

STYLE = fonts.ARABIC


class Built:
    """Reads the built files back the way the game does."""

    def __init__(self, files):
        self.texts = json.loads(files["files/textMap.json"].decode("latin-1"))
        self.dictionary = json.loads(files["files/per_char_dict.json"].decode("latin-1"))
        self.page = Image.open(io.BytesIO(files["fonts/lmntestbm.png"])).getchannel("A")
        rows = [{name: int(value) for name, value in re.findall(r"(\w+)=(-?\d+)", line)}
                for line in files["fonts/lmntestbm.fnt"].splitlines() if line.startswith("char ")]
        self.glyphs = {row["id"]: row for row in rows}

    def draw(self, line):
        picture, pen = Image.new("L", (3000, STYLE.line_height)), 0
        for byte in line:
            glyph = self.glyphs[GLYPH_TABLE[self.dictionary[byte]]]
            box = (glyph["x"], glyph["y"], glyph["x"] + glyph["width"], glyph["y"] + glyph["height"])
            picture.paste(255, (pen + glyph["xoffset"], glyph["yoffset"]), self.page.crop(box))
            pen += glyph["xadvance"]
        return picture.crop((0, 0, pen, picture.height))


def likeness(picture, line):
    """How much of the ink coincides with the line as Pillow sets it, which shapes and reorders on its own."""
    font = ImageFont.truetype(str(STYLE.face), STYLE.em, layout_engine=ImageFont.Layout.RAQM)
    reference = Image.new("L", (round(font.getlength(line, direction="rtl")), STYLE.line_height))
    ImageDraw.Draw(reference).text((0, STYLE.baseline), line, 255, font, anchor="ls", direction="rtl")
    ours, theirs = np.asarray(picture) > 127, np.asarray(reference.resize(picture.size)) > 127
    return (ours & theirs).sum() / (ours | theirs).sum()


class FontsTest(unittest.TestCase):
    def build(self, *sources):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = [folder / f"area{index}.toml" for index in range(len(sources))]
        for file, source in zip(files, sources):
            file.write_text(source, encoding="utf-8")
        return Built(fonts.build_texts(files))

    def test_lines_draw_as_harfbuzz_sets_them(self):
        for line in ("لطفاً پرنده‌ها را بچین!", "مرحله 25 (سخت) است؟", "لا يتوفر فيديو الآن، شكراً"):
            with self.subTest(line):
                built = self.build(f'[key]\nen = "x"\nfa = "{line}"\nar = "{line}"\nwidth = 2000')
                drawn = built.texts["key"][1]
                self.assertGreater(likeness(built.draw(drawn), line), 0.7)
                self.assertLess(likeness(built.draw(drawn[::-1]), line), 0.4)

    def test_a_long_text_is_broken_with_its_beginning_on_the_first_line(self):
        words = "یک دو سه چهار پنج شش هفت هشت نه ده".split()
        built = self.build(f'[key]\nen = "x"\nfa = "{" ".join(words)}"\nar = "لا"\nwidth = 300\nsize = 80')
        lines = built.texts["key"][1].split("\n")
        self.assertGreater(len(lines), 2)
        for line in lines:
            count = line.count(" ") + 1
            self.assertLessEqual(built.draw(line).width * 80 / STYLE.size, 300)
            self.assertGreater(likeness(built.draw(line), " ".join(words[:count])), 0.7)
            words = words[count:]
        self.assertEqual(words, [])

    def test_a_gaf_joins_like_a_kaf_and_has_its_bar_above(self):
        built = self.build('[key]\nen = "x"\nfa = "گل بگو برگ سگ"\nar = "کل بکو برک سک"')
        gafs, kafs = (np.asarray(built.draw(line)) > 127 for line in built.texts["key"][1:])
        self.assertEqual(gafs.shape, kafs.shape)
        self.assertFalse((kafs & ~gafs).any())
        bar_rows = np.flatnonzero((gafs & ~kafs).sum(axis=1) > STYLE.em / 4)
        self.assertLess(bar_rows.max(), STYLE.baseline - 0.7 * STYLE.em)

    def test_the_table_holds_every_form_of_both_alphabets(self):
        code = Code(Face(STYLE.face), STYLE)
        letters = [*"ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىيپچژکگی", "لا", "لأ", "لإ", "لآ", "اً"]
        for letter in letters:
            code.encode(f"{letter} ب{letter} {letter}ب ب{letter}ب؟،", 2000, 100)
        self.assertEqual([code.dictionary[byte] for byte in b"09/"], [16, 25, 15])

    def test_bad_sources_are_refused_with_the_file_and_the_key(self):
        good = '[key]\nen = "x"\nfa = "بله"\nar = "نعم"\n'
        many_forms = " ".join(f"{letter}\u0654 ب{letter}\u0654 {letter}\u0654ب ب{letter}\u0654ب {letter * 3} {letter}"
                              for letter in "بتثجحخسشصضطظعغفقكلمن")
        for sources, reason in [
            (['[key]\nen = "x"\nfa = "بله"'], "no 'ar' translation"),
            ([good, good], "already in area0.toml"),
            ([good + "widht = 3"], "unknown setting"),
            ([good + "width = 10"], "too long for a line"),
            ([good.replace("بله", "漢")], "has no glyph"),
            ([good.replace("x", "漢")], "English fonts have no"),
            ([good.replace("بله", many_forms)], "no slot left"),
        ]:
            with self.subTest(reason), self.assertRaisesRegex(SourceError, rf"area\d.toml: .*key.*{reason}"):
                self.build(*sources)


if __name__ == "__main__":
    unittest.main()
