// The windows of the development tools. Positions are points from the top left.

#ifdef VERTEX
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

uniform vec2 u_screenSize;

out vec2 v_uv;
out vec4 v_color;

void main() {
    gl_Position = vec4((a_position / u_screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
#else
uniform sampler2D u_font;

in vec2 v_uv;
in vec4 v_color;

out vec4 o_color;

void main() {
    o_color = v_color * texture(u_font, v_uv);
}
#endif
