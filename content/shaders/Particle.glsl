// Tinted sprites from the atlas, one quad for each instance.

#ifdef VERTEX
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec3 i_center;
layout(location = 2) in vec3 i_right;
layout(location = 3) in vec3 i_up;
// The texture coordinates of the bottom left and top right corners.
layout(location = 4) in vec4 i_uv;
layout(location = 5) in vec4 i_color;

uniform mat4 u_viewProjection;

centroid out vec4 v_color;
out vec2 v_uv;

void main() {
    gl_Position = u_viewProjection * vec4(i_center + i_right * a_corner.x + i_up * a_corner.y, 1.0);
    v_uv = mix(i_uv.xy, i_uv.zw, a_corner * 0.5 + 0.5);
    v_color = i_color;
}
#else
#define TEXTURED
#include "VertexColor.glsl"
#endif
