/*
 * Builds the shader program that draws the quads and returns its handle with the attribute and
 * uniform locations. The two GLSL sources are compiled separately and linked, and the shader
 * objects are then released whether or not that worked. When the driver refuses, its own message
 * is logged and the result is a program of 0 with every location at -1. The context must be
 * current throughout, and the result is valid in that context until the program is deleted.
 */
#include "platform/gles/gl_program.h"

#include <string>

#include "engine/system/log.h"
#include "platform/gles/gl_errors.h"

namespace gles {
namespace {

// makeQuadProgram looks these names up as strings, so a rename must be made there too: a name GL
// does not find gives location -1 and raises no error. The varyings must also match those of the
// fragment shader.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute float a_sharp;
uniform vec2 u_pixelScale;
uniform vec2 u_pixelOffset;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_sharp;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_sharp = a_sharp;
    gl_Position = vec4(a_position * u_pixelScale + u_pixelOffset, 0.0, 1.0);
}
)";

// Sharp quads sample the centre of the texel they fall in: with the texture's smooth filter
// that is the texel itself, so quads of both kinds share a texture and a draw call.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform vec2 u_textureSize;
varying vec2 v_uv;
varying vec4 v_color;
varying float v_sharp;
void main() {
    vec2 uv = v_uv;
    if (v_sharp > 0.5) {
        uv = (floor(uv * u_textureSize) + 0.5) / u_textureSize;
    }
    gl_FragColor = texture2D(u_texture, uv) * v_color;
}
)";

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log. One byte is kept even
    // then, so that c_str() gives an empty text.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        engine::logWarning("OpenGL ES: a shader does not compile: %s",
                           infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

QuadProgram makeQuadProgram(GlErrorLog& errors) {
    QuadProgram made;
    // Both are compiled before either result is looked at, so one attempt logs the mistakes in
    // both sources.
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex != 0 && fragment != 0) {
        made.program = glCreateProgram();
        glAttachShader(made.program, vertex);
        glAttachShader(made.program, fragment);
        glLinkProgram(made.program);
        GLint linked = GL_FALSE;
        glGetProgramiv(made.program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            engine::logWarning("OpenGL ES: the shaders do not link: %s",
                               infoLog(made.program, true).c_str());
            glDeleteProgram(made.program);
            made.program = 0;
        }
    }
    // Once linked, the program no longer needs these handles: GL keeps an attached shader until
    // its program is deleted, and it ignores the 0 of a failed compile.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    errors.check("glLinkProgram");
    if (made.program == 0) {
        return made;
    }
    made.position = glGetAttribLocation(made.program, "a_position");
    made.uv = glGetAttribLocation(made.program, "a_uv");
    made.color = glGetAttribLocation(made.program, "a_color");
    made.sharp = glGetAttribLocation(made.program, "a_sharp");
    made.pixelScale = glGetUniformLocation(made.program, "u_pixelScale");
    made.pixelOffset = glGetUniformLocation(made.program, "u_pixelOffset");
    made.texture = glGetUniformLocation(made.program, "u_texture");
    made.textureSize = glGetUniformLocation(made.program, "u_textureSize");
    return made;
}

} // namespace gles
