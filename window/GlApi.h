/*
 * Gives the renderer a table of OpenGL function pointers, each member named as the function
 * without its gl prefix. The members start null and load() fills them, so calls through a GlApi
 * have to wait until load() has returned true. Adding a function takes two changes: a member here
 * and a matching get() line in load().
 */
#pragma once
// The OpenGL 3.3 core entry points the renderer uses, loaded through SDL once a context is
// current (nothing links libGL). Internal to the window library.

#include "window/SdlLibrary.h"
#include <string>

namespace window {

struct GlApi {
    // decltype does not evaluate its operand: it takes the type of the header's prototype, calling
    // convention included, without referring to the function itself. That is how these members can
    // name glClear and the others while the linker needs no symbol for them.
    decltype(&glClear) Clear = nullptr;
    decltype(&glClearColor) ClearColor = nullptr;
    decltype(&glViewport) Viewport = nullptr;
    decltype(&glEnable) Enable = nullptr;
    decltype(&glDisable) Disable = nullptr;
    decltype(&glBlendFunc) BlendFunc = nullptr;
    decltype(&glDepthMask) DepthMask = nullptr;
    decltype(&glDepthFunc) DepthFunc = nullptr;
    decltype(&glDrawArrays) DrawArrays = nullptr;
    decltype(&glDrawElements) DrawElements = nullptr;
    decltype(&glGenTextures) GenTextures = nullptr;
    decltype(&glBindTexture) BindTexture = nullptr;
    decltype(&glTexImage2D) TexImage2D = nullptr;
    decltype(&glTexParameteri) TexParameteri = nullptr;
    decltype(&glDeleteTextures) DeleteTextures = nullptr;
    decltype(&glPixelStorei) PixelStorei = nullptr;
    decltype(&glReadPixels) ReadPixels = nullptr;
    decltype(&glGetString) GetString = nullptr;
    decltype(&glGetError) GetError = nullptr;
    decltype(&glFinish) Finish = nullptr;
    decltype(&glReadBuffer) ReadBuffer = nullptr;
    // From here on the types are the PFNGL...PROC typedefs of the OpenGL extension header. They
    // cover functions newer than OpenGL 1.1, for which a prototype to apply decltype to is not
    // available on every platform. In use there is no difference between the two groups.
    PFNGLACTIVETEXTUREPROC ActiveTexture = nullptr;
    PFNGLCREATESHADERPROC CreateShader = nullptr;
    PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
    PFNGLCOMPILESHADERPROC CompileShader = nullptr;
    PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
    PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
    PFNGLDELETESHADERPROC DeleteShader = nullptr;
    PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
    PFNGLATTACHSHADERPROC AttachShader = nullptr;
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = nullptr;
    PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
    PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
    PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
    PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
    PFNGLUSEPROGRAMPROC UseProgram = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
    PFNGLUNIFORMMATRIX4FVPROC UniformMatrix4fv = nullptr;
    PFNGLUNIFORMMATRIX3FVPROC UniformMatrix3fv = nullptr;
    PFNGLUNIFORM4FVPROC Uniform4fv = nullptr;
    PFNGLUNIFORM3FVPROC Uniform3fv = nullptr;
    PFNGLUNIFORM2FPROC Uniform2f = nullptr;
    PFNGLUNIFORM1FPROC Uniform1f = nullptr;
    PFNGLUNIFORM1IPROC Uniform1i = nullptr;
    PFNGLGENVERTEXARRAYSPROC GenVertexArrays = nullptr;
    PFNGLBINDVERTEXARRAYPROC BindVertexArray = nullptr;
    PFNGLDELETEVERTEXARRAYSPROC DeleteVertexArrays = nullptr;
    PFNGLGENBUFFERSPROC GenBuffers = nullptr;
    PFNGLBINDBUFFERPROC BindBuffer = nullptr;
    PFNGLBUFFERDATAPROC BufferData = nullptr;
    PFNGLBUFFERSUBDATAPROC BufferSubData = nullptr;
    PFNGLDELETEBUFFERSPROC DeleteBuffers = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;

    // Needs a current context; false (with the missing function's name) when one is absent.
    bool load(std::string& error);
};

}  // namespace window
