"""Art sources and definitions, from their text to the files that the game reads."""

import io
import json
import math
import os
import plistlib
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from workshop import art, definitions
from workshop.art import catalogue, packing, source
from workshop.cache import PROJECT
from workshop.job import SourceError


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.content / source.PALETTE).parent.mkdir(parents=True)
        shutil.copy(PROJECT / "content" / source.PALETTE, self.content / source.PALETTE)

    def write(self, name, text):
        (self.content / name).parent.mkdir(parents=True, exist_ok=True)
        (self.content / name).write_text(text, encoding="utf-8")

    def build(self, builder):
        return {name: data for job in builder.jobs(self.content) for name, data in job.run(*job.args).items()}

    def draw(self, text):
        self.write("art/test.svg", f'<svg atlas="test" shapes="test">\n{text}</svg>')
        return self.build(art)


def frame_of(files, art_set, name):
    """A frame's record and its pixels."""
    page = next(each for each in plistlib.loads(files[f"{art_set}/etc/test.plist"])["pages"] if name in each["frames"])
    frame, image = page["frames"][name], Image.open(io.BytesIO(files[f"{art_set}/etc/{page['texture']}"]))
    return frame, image.crop((frame["x"], frame["y"], frame["x"] + frame["width"], frame["y"] + frame["height"]))


class PictureTest(BuilderTest):
    def test_frames_are_trimmed_and_keep_their_place_and_colour_in_both_sets(self):
        files = self.draw(
            """<picture name="bar_%d" frames="12" size="200 100">
            <rect box="{-80 + i * 4} -20 {20 + i * 6} {10 + i * 2}" fill="#ff{10 + i * 8}00/.5"/></picture>"""
        )
        for art_set, units in (("hdr", 1), ("hd", 2)):
            for index in range(12):
                frame, image = frame_of(files, art_set, f"bar_{index}.png")
                left, top, right, _ = image.getchannel("A").getbbox()
                self.assertEqual(
                    (frame["sourceWidth"], frame["sourceHeight"], frame["unitsPerPixel"]), (200, 100, units)
                )
                self.assertEqual((frame["left"] + left * units, frame["top"] + top * units), (20 + index * 4, 30))
                self.assertEqual((right - left) * units, 20 + index * 6)
                for found, wanted in zip(image.getpixel((3, 3)), (255, int(str(10 + index * 8), 16), 0, 128)):
                    self.assertAlmostEqual(found, wanted, delta=2)

    def test_tiles_join_in_a_ring_and_own_their_markers(self):
        files = self.draw(
            """<picture name="hills_%d" tiles="2" box="0 0 800 200" body="hills_%d">
            <rect box="0 0 800 200" fill="sky"/><ridge id="hill" p="0,120 300,60 600,150" cel="green" ink="0"/>
            <scatter n="9" on="#hill"><circle r="50" fill="red" blur="4"/></scatter>
            <mark id="front_%d" at="100 150"/><mark id="front_%d" at="450 80"/><mark id="front_%d" at="500 90"/></picture>"""
        )
        first, second = (frame_of(files, "hdr", f"hills_{index}.png")[1] for index in (1, 2))
        for left, right in ((first, second), (second, first)):
            steps = [abs(a - b) for y in range(200) for a, b in zip(left.getpixel((399, y)), right.getpixel((0, y)))]
            self.assertLess(sum(steps) / len(steps), 3)
        fixtures = plistlib.loads(files["files/physics/test.plist"])["bodies"]["hills_1"]["fixtures"]
        self.assertEqual(
            [(each["id"], each["circle"]["position"]) for each in fixtures],
            [("front_0", "{50,120}"), ("front_1", "{100,110}")],
        )

    def test_an_opaque_part_is_marked_only_where_every_pixel_and_its_neighbours_are_opaque(self):
        files = self.draw(
            """<picture name="slab" size="400 200"><rect box="-200 -100 400 200" r="40" fill="red"/></picture>
            <picture name="veil" size="200 100"><rect box="-100 -50 200 100" fill="red/.98"/></picture>"""
        )
        for art_set in ("hdr", "hd"):
            frame, image = frame_of(files, art_set, "slab.png")
            left, top = frame["opaqueX"] - frame["x"], frame["opaqueY"] - frame["y"]
            box = (left - 1, top - 1, left + frame["opaqueWidth"] + 1, top + frame["opaqueHeight"] + 1)
            self.assertGreaterEqual(min(box[:2]), 0)
            self.assertLessEqual((box[2], box[3]), image.size)
            self.assertEqual(image.crop(box).getchannel("A").getextrema(), (255, 255))
            self.assertGreater(frame["opaqueWidth"] * frame["opaqueHeight"], 0.6 * image.width * image.height)
            self.assertNotIn("opaqueX", frame_of(files, art_set, "veil.png")[0])

    def test_a_mounted_piece_is_anchored_and_measured_on_its_pivot(self):
        files = self.draw(
            """<figure id="hen"><hit r="30"/>
              <part id="gun" pivot="-20 10"><rect box="-80 5 60 10" cel="iron"/><mark id="muzzle" at="-80 4"/></part></figure>
            <picture name="gun" box="-75 -10 100 40" body="gun"><pose of="hen" only="gun" origin="gun"/></picture>"""
        )
        body = plistlib.loads(files["files/physics/test.plist"])["bodies"]["gun"]
        self.assertEqual(body["anchorpoint"], "{0.75,0.75}")
        self.assertEqual([each["circle"]["position"] for each in body["fixtures"]], ["{-60,6}"])

    def test_words_fit_their_width_in_every_language(self):
        self.write(
            "texts/test.toml", '[go]\nen = "Onwards, flock"\nfa = "به پیش ای پرندگان"\nar = "إلى الأمام يا طيور"'
        )
        files = self.draw(
            '<picture name="go" size="600 200" lettered="yes"><letter key="go" width="200" ink="0"/></picture>'
        )
        frames = [frame_of(files, "hdr", f"go{suffix}.png") for suffix in ("", "_pe", "_ar")]
        self.assertEqual(len({image.tobytes() for _, image in frames}), 3)
        for frame, _ in frames:
            self.assertAlmostEqual(frame["width"], 200, delta=8)

    def test_a_closeup_is_tiled_with_borders_that_join_and_only_where_it_is_seen_up_close(self):
        files = self.draw(
            """<picture name="band" box="0 -100 1200 200" closeup="2" near="0 -100 400 100 2|1100 0 100 100 2">
            <rect box="-10 -110 1220 220" fill="across red>blue"/></picture>
            <picture name="spot" size="600 600" closeup="1"><circle r="40" at="-250 -250" fill="red/.5"/></picture>"""
        )
        listed = plistlib.loads(files["closeup/band/closeup.plist"])
        self.assertEqual((listed["width"], listed["height"]), (1200, 200))
        self.assertEqual([round(each["detail"], 3) for each in listed["levels"]], [1, 1.414, 2])
        # At twice the detail: 2400 x 400 pixels, in tiles of T. The left box reaches 800 pixels right and 200 down, the
        # right one from 2200 across and from 200 down.
        step = catalogue.CLOSEUP_TILE
        finest = {(each["x"], each["y"]): each for each in listed["levels"][-1]["tiles"]}
        left = {(x * step, 0) for x in range(math.ceil(800 / step))}
        right = {(x * step, y * step) for x in range(2200 // step, math.ceil(2400 / step)) for y in range(2)}
        self.assertEqual(set(finest), left | right)
        covers = [
            [(box["x"], box["y"], box["width"], box["height"]) for box in each["covers"]] for each in listed["levels"]
        ]
        self.assertEqual(covers[0], [(0, 0, 1200, 200)])  # less detail: all of it
        start = 2200 // step * step
        self.assertEqual(covers[-1], [(0, 0, len(left) * step, step), (start, 0, 2400 - start, 400)])
        spot = plistlib.loads(files["closeup/spot/closeup.plist"])["levels"]
        self.assertEqual([(each["x"], each["y"], "opaque" in each) for each in spot[0]["tiles"]], [(0, 0, False)])

        def tile(x):
            image = Image.open(io.BytesIO(files[f"closeup/band/{finest[(x, 0)]['file']}"]))
            self.assertEqual(image.size, (finest[(x, 0)]["width"] + 2, finest[(x, 0)]["height"] + 2))
            return image

        first, second = tile(0), tile(step)
        for y in range(1, step):
            for column, other in ((step + 1, 1), (step, 0)):
                steps = [abs(a - b) for a, b in zip(first.getpixel((column, y)), second.getpixel((other, y)))]
                self.assertLessEqual(max(steps), 1, (column, y))
        self.assertTrue(finest[(0, 0)]["opaque"])

    def test_broken_sources_name_the_file_and_the_reason(self):
        picture = '<picture name="a" size="9" body="a">{}</picture>'.format
        for text, reason in (
            ("<picture>", "mismatched tag"),
            (picture("") * 2, "already among the pictures"),
            (picture('<hit p="0,0 10,0 2,2 0,10"/>'), "not convex"),
            (picture('<hit p="0,0 1,1 2,4 3,9 4,16 5,25 6,36 7,49 8,64"/>'), "9 points"),
            (picture('\n<circle r="3" cel="mauve"/>'), 'line 3: <circle>: "mauve" is no colour'),
            (picture('<letter key="absent"/>'), 'no "absent"'),
            (
                '<figure id="f"><anim name="a">wing rotate 0 9</anim></figure><rig name="f" of="f"/>',
                '"wing", which is no part',
            ),
        ):
            with self.subTest(reason), self.assertRaisesRegex(SourceError, f"test.svg: .*{reason}"):
                self.draw(text)

    def test_no_atlas_is_rebuilt_without_the_frames_of_a_broken_source(self):
        self.write("art/good.svg", '<svg atlas="test"><picture name="a" size="9"/></svg>')
        self.write("art/broken.svg", '<svg atlas="test"><picture name="b" size="9"></svg>')
        with self.assertRaisesRegex(SourceError, "broken.svg"):
            art.jobs(self.content)


class PackingTest(unittest.TestCase):
    def test_pages_stay_small_unless_one_picture_is_larger_and_nothing_overlaps(self):
        images = {f"tile_{k}": Image.new("RGBA", (300 + k, 200), (k, 0, 0, 255)) for k in range(40)}
        images["sky"] = Image.new("RGBA", (1500, 800), (0, 0, 255, 255))
        pages = packing.pack(images)
        self.assertEqual(sorted(name for _, spots in pages for name in spots), sorted(images))
        for page, spots in pages:
            if "sky" in spots:
                self.assertEqual(list(spots), ["sky"])
            else:
                self.assertLessEqual(page.width * page.height, packing.MOST_PIXELS)
            boxes = [(x, y, x + images[name].width, y + images[name].height) for name, (x, y) in spots.items()]
            for a, b in ((a, b) for a in boxes for b in boxes if a < b):
                self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1], (a, b))


class RigTest(BuilderTest):
    def test_a_rig_is_written_in_its_bones_own_axes(self):
        files = self.draw(
            """<figure id="f"><part id="arm" pivot="10 20" angle="90">
              <part id="hand" pivot="10 -10"><rect box="20 -14 20 8" fill="{skin}"/></part>
              <part id="eye"><look id="open"><circle r="4" fill="ink"/></look><look id="shut"/></part></part>
              <anim name="wave" time="2">hand x 0 5 linear; arm rotate 0 40 linear; eye look open shut; event pew .25</anim>
            </figure><rig name="f" of="f" scale="2" skins="red blue"/>"""
        )
        rig = json.loads(files["hdr/entities_spine_stuff/f.json"])
        self.assertEqual(
            [(bone["x"], bone["y"], bone["rotation"]) for bone in rig["bones"][1:3]], [(20, -40, 90), (60, 0, 0)]
        )
        red, blue = (rig["skins"][skin]["hand"]["hand"] for skin in ("default", "blue"))
        self.assertEqual((red["x"], red["y"], red["rotation"]), (0, -40, -90))
        self.assertNotEqual(red["path"], blue["path"])
        wave = rig["animations"]["wave"]
        self.assertEqual(
            wave["bones"],
            {
                "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": -40}]},
                "hand": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 0, "y": -10}]},
            },
        )
        self.assertEqual(
            [(key["time"], key["name"]) for key in wave["slots"]["eye.2"]["attachment"]], [(0, "open"), (1, "shut")]
        )
        self.assertEqual(wave["events"], [{"time": 0.5, "name": "pew"}])


class BuiltAssetsTest(unittest.TestCase):
    def test_both_art_sets_hold_the_same_names(self):
        assets = Path(os.environ.get("TORVANE_ASSETS", PROJECT / "build/assets"))

        def names(art_set):
            files = [path for path in (assets / art_set).rglob("*.*") if "_page" not in path.name]
            pages = [
                page for path in files if path.suffix == ".plist" for page in plistlib.loads(path.read_bytes())["pages"]
            ]
            return {str(path.relative_to(assets / art_set)) for path in files} | {
                name for page in pages for name in page["frames"]
            }

        self.assertIn("crow_0.png", names("hdr"))
        self.assertEqual(names("hdr"), names("hd"))

    def test_every_preloaded_atlas_and_read_shape_file_holds_something(self):
        assets = Path(os.environ.get("TORVANE_ASSETS", PROJECT / "build/assets"))
        for atlas, folder in catalogue.PRELOADED_ATLASES.items():
            for art_set in catalogue.ART_SETS:
                pages = plistlib.loads((assets / art_set / folder / f"{atlas}.plist").read_bytes())["pages"]
                self.assertTrue(any(page["frames"] for page in pages), f"{art_set}/{atlas} is empty")
        for shapes in set(catalogue.PRELOADED_SHAPES) - catalogue.UNREAD_SHAPES:
            bodies = plistlib.loads((assets / catalogue.SHAPE_FOLDER / f"{shapes}.plist").read_bytes())["bodies"]
            self.assertTrue(bodies, f"{shapes} has no body")


class DefinitionTest(BuilderTest):
    def test_entries_inherit_and_share_movements(self):
        self.write("definitions/shared/all.toml", '[movement]\nAI = { type = "straightMovement", speed = 4.0 }')
        self.write(
            "definitions/enemies2/hens.toml",
            """
            hen = { properties = { hp = 1, coin = 2 }, movements = ["AI"], everyMovement = { endShootingX = 200 } }
            cock = { like = "hen", properties.hp = 9, AI.speed = 6.0 }""",
        )
        self.assertEqual(
            plistlib.loads(self.build(definitions)["files/enemies2.plist"])["cock"],
            {
                "properties": {"hp": 9, "coin": 2},
                "AI": {"type": "straightMovement", "speed": 6, "endShootingX": 200, "isFixedAngle": 1, "isFliping": 0},
            },
        )

    def test_a_circle_of_likes_is_an_error(self):
        self.write("definitions/enemies1/hens.toml", 'hen.like = "cock"\ncock.like = "hen"')
        with self.assertRaisesRegex(SourceError, "hens.toml: .*like itself"):
            self.build(definitions)


if __name__ == "__main__":
    unittest.main()
