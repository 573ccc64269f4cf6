// Leak reports the sanitizers would raise for memory that the X, OpenGL, sound and font
// libraries keep until the process ends; our own code gets no suppression.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libGLX\n"
           "leak:libGL\n"
           "leak:libEGL\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:swrast_dri\n"
           "leak:dri.so\n"
           "leak:libglapi\n"
           "leak:libdbus\n"
           "leak:libpulse\n"
           "leak:libasound\n"
           "leak:libfontconfig\n"
           "leak:libfreetype\n"
           "leak:libSDL2\n";
}
#endif
