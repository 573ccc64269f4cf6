/*
 * Looks up OpenGL functions by name through SDL and stores their addresses in a GlApi. load() runs
 * the helper get() once per member; get() casts the address to the member's own type, stores it
 * and reports whether it was found. The results are combined into one bool, while the error string
 * keeps the name of the first function that was missing. A context has to be current before load()
 * is called, and the pointers may be called only after it has returned true.
 */
#include "window/GlApi.h"

namespace window {

namespace {

// F is deduced from the member passed in, so the cast gives the pointer the signature and calling
// convention declared in GlApi. The name is a plain string that the compiler cannot compare with
// the member, so the two have to be kept in step by hand.
template <class F>
bool get(F& fn, const char* name, std::string& error) {
    fn = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    if (!fn && error.empty()) error = std::string("OpenGL function ") + name + " is missing";
    return fn != nullptr;
}

}  // namespace

bool GlApi::load(std::string& error) {
    // get() writes a message only into an empty string, so text left from an earlier call would
    // hide the name of the missing function.
    error.clear();
    bool ok = true;
    // &= does not short-circuit as && would: after a failure the later lookups still run, so each
    // member is set from this load and none keeps a pointer from an earlier one.
    ok &= get(Clear, "glClear", error);
    ok &= get(ClearColor, "glClearColor", error);
    ok &= get(Viewport, "glViewport", error);
    ok &= get(Enable, "glEnable", error);
    ok &= get(Disable, "glDisable", error);
    ok &= get(BlendFunc, "glBlendFunc", error);
    ok &= get(DepthMask, "glDepthMask", error);
    ok &= get(DepthFunc, "glDepthFunc", error);
    ok &= get(DrawArrays, "glDrawArrays", error);
    ok &= get(DrawElements, "glDrawElements", error);
    ok &= get(GenTextures, "glGenTextures", error);
    ok &= get(BindTexture, "glBindTexture", error);
    ok &= get(TexImage2D, "glTexImage2D", error);
    ok &= get(TexParameteri, "glTexParameteri", error);
    ok &= get(DeleteTextures, "glDeleteTextures", error);
    ok &= get(PixelStorei, "glPixelStorei", error);
    ok &= get(ReadPixels, "glReadPixels", error);
    ok &= get(GetString, "glGetString", error);
    ok &= get(GetError, "glGetError", error);
    ok &= get(Finish, "glFinish", error);
    ok &= get(ReadBuffer, "glReadBuffer", error);
    ok &= get(ActiveTexture, "glActiveTexture", error);
    ok &= get(CreateShader, "glCreateShader", error);
    ok &= get(ShaderSource, "glShaderSource", error);
    ok &= get(CompileShader, "glCompileShader", error);
    ok &= get(GetShaderiv, "glGetShaderiv", error);
    ok &= get(GetShaderInfoLog, "glGetShaderInfoLog", error);
    ok &= get(DeleteShader, "glDeleteShader", error);
    ok &= get(CreateProgram, "glCreateProgram", error);
    ok &= get(AttachShader, "glAttachShader", error);
    ok &= get(BindAttribLocation, "glBindAttribLocation", error);
    ok &= get(LinkProgram, "glLinkProgram", error);
    ok &= get(GetProgramiv, "glGetProgramiv", error);
    ok &= get(GetProgramInfoLog, "glGetProgramInfoLog", error);
    ok &= get(DeleteProgram, "glDeleteProgram", error);
    ok &= get(UseProgram, "glUseProgram", error);
    ok &= get(GetUniformLocation, "glGetUniformLocation", error);
    ok &= get(UniformMatrix4fv, "glUniformMatrix4fv", error);
    ok &= get(UniformMatrix3fv, "glUniformMatrix3fv", error);
    ok &= get(Uniform4fv, "glUniform4fv", error);
    ok &= get(Uniform3fv, "glUniform3fv", error);
    ok &= get(Uniform2f, "glUniform2f", error);
    ok &= get(Uniform1f, "glUniform1f", error);
    ok &= get(Uniform1i, "glUniform1i", error);
    ok &= get(GenVertexArrays, "glGenVertexArrays", error);
    ok &= get(BindVertexArray, "glBindVertexArray", error);
    ok &= get(DeleteVertexArrays, "glDeleteVertexArrays", error);
    ok &= get(GenBuffers, "glGenBuffers", error);
    ok &= get(BindBuffer, "glBindBuffer", error);
    ok &= get(BufferData, "glBufferData", error);
    ok &= get(BufferSubData, "glBufferSubData", error);
    ok &= get(DeleteBuffers, "glDeleteBuffers", error);
    ok &= get(VertexAttribPointer, "glVertexAttribPointer", error);
    ok &= get(EnableVertexAttribArray, "glEnableVertexAttribArray", error);
    return ok;
}

}  // namespace window
