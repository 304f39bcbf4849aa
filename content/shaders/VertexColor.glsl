// The fragment stage of shaders that work their colour out for each vertex.

in vec4 v_color;
out vec4 o_color;

#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D _MainTex;
#endif

void main() {
    o_color = v_color;
#ifdef TEXTURED
    o_color *= texture(_MainTex, v_uv);
#endif
}
