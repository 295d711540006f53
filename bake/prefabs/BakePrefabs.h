#pragma once

class Baker;

// Copies the prefabs and scenes: the game reads them as they are written.
void BakePrefabs(Baker& baker);
