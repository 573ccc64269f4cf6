// Defines one global integer, set to zero, and nothing more.
int kAppPlaceholder = 0;
