// The whole interface: sprites, plain colours and distance-field glyphs.

#ifdef VERTEX
layout(location = 0) in vec2 a_position;
// In texels for a glyph, since its atlas can grow while a frame is being painted.
layout(location = 1) in vec2 a_uv;
// The gain and the bias that turn a glyph's field into coverage. A negative gain marks a sprite.
layout(location = 2) in vec2 a_brush;
layout(location = 3) in float a_saturation;
layout(location = 4) in vec4 a_color;

uniform vec2 u_screenSize;
uniform vec2 u_glyphsSize;

out vec2 v_uv;
out vec4 v_color;
flat out vec3 v_style;

void main() {
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_brush.x < 0.0 ? a_uv : a_uv / u_glyphsSize;
    v_color = a_color;
    v_style = vec3(a_brush, a_saturation);
}
#else
uniform sampler2D u_sprites;
uniform sampler2D u_glyphs;

in vec2 v_uv;
in vec4 v_color;
flat in vec3 v_style;
out vec4 o_color;

void main() {
    vec4 color = v_color;
    if (v_style.x < 0.0) {
        color *= texture(u_sprites, v_uv);
    } else {
        color.a *= clamp(textureLod(u_glyphs, v_uv, 0.0).r * v_style.x + v_style.y, 0.0, 1.0);
    }
    float grey = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    o_color = vec4(mix(vec3(grey), color.rgb, v_style.z), color.a);
}
#endif
