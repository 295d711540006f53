// Linked into sanitizer builds. A graphics driver that has been unloaded leaves its caches looking like leaks of
// nobody's, which no suppression can name; so nothing is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
