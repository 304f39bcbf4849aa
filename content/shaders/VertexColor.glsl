// The fragment stage of shaders that work their colour out for each vertex.

// Centroid, or a sliver of a face that misses the pixel's middle would get a colour from far outside its own range.
centroid in vec4 v_color;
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
