#pragma once

class Baker;

// Copies the prefabs and scenes, then instantiates each with the game's own loader and throws a BakeError that lists
// every mistake. The art and the tables must have been baked.
void BakePrefabs(Baker& baker);
