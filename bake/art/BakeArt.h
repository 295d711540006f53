#pragma once

class Baker;

// Turns the drawings in assets/art into sprite sheets and their index. Only sheets whose drawings changed are redrawn.
void BakeArt(Baker& baker);
