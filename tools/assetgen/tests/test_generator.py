"""The generator's lists and its way of writing files."""
import os
import tempfile
import unittest

import catalogue
import generate_assets
import manifest


class ListsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.assets_dir = os.path.join(self.folder.name, "assets")
        self.data_dir = os.path.join(self.folder.name, "bin", "Data")
        generate_assets.main(["--assets-dir", self.assets_dir, "--data-dir", self.data_dir, "--lists-only"])

    def tearDown(self):
        self.folder.cleanup()

    def read(self, name):
        with open(os.path.join(self.assets_dir, name), encoding="utf-8") as f:
            return f.read()

    def test_lists_only_writes_the_three_lists_and_no_pictures(self):
        self.assertEqual(sorted(os.listdir(self.assets_dir)), ["assets.cmake", "assets.h", "assets.rc"])
        self.assertFalse(os.path.exists(self.data_dir))

    def test_every_file_is_listed_for_cmake_and_every_embedded_one_for_the_resource_script(self):
        cmake, rc = self.read("assets.cmake"), self.read("assets.rc")
        for asset in catalogue.build():
            with self.subTest(asset.name):
                path = manifest.output_path(asset, self.assets_dir, self.data_dir).replace("\\", "/")
                self.assertIn('"%s"' % path, cmake)
                if asset.kind == catalogue.CLIP:
                    self.assertTrue(path.endswith("/bin/Data/" + asset.file))
                    self.assertNotIn(asset.file, rc)
                else:
                    kind = "ICON" if asset.kind == catalogue.ICON else "BITMAP"
                    self.assertIn('%s %s "%s"' % (asset.resource, kind, path), rc)

    def test_program_icon_comes_first_among_the_icons(self):
        # The shell shows the first icon group of an executable.
        icons = [line for line in self.read("assets.rc").splitlines() if " ICON " in line]
        self.assertTrue(icons[0].startswith("QLX_ICON_APP "), icons[0])


class WriteIfChangedTest(unittest.TestCase):
    def test_same_bytes_keep_the_file_untouched_and_new_bytes_replace_it(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "deeper", "file.bin")
            generate_assets.write_if_changed(path, b"one")
            os.utime(path, (1000, 1000))
            generate_assets.write_if_changed(path, b"one")
            self.assertEqual(os.stat(path).st_mtime, 1000)
            generate_assets.write_if_changed(path, "two")
            with open(path, "rb") as f:
                self.assertEqual(f.read(), b"two")
            self.assertEqual(os.listdir(os.path.dirname(path)), ["file.bin"])


if __name__ == "__main__":
    unittest.main()
