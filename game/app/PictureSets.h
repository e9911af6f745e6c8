#pragma once

// Makes every picture set the download stages name: the family's members, one set for each
// building and ship kind, and the stone, chest, icon, label, background and edition sets. A set
// registers itself when it is made, and a download pass lists only the sets registered when it
// starts.
void makePictureSets();
