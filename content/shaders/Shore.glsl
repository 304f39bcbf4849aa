// Writes how near the coast is (1 at the waterline) into the terrain mask. Green holds the whole range; red holds its
// last quarter again, because the mask's 64 steps alone would give the foam a ragged edge.

#ifdef VERTEX
#include "ModelVertex.glsl"

out float v_nearness;

void main() {
    PlaceVertex();
    // A distance, not a colour: an island's tint must not change it.
    v_nearness = a_color.g;
}
#else
in float v_nearness;
out vec4 o_color;

void main() {
    o_color = vec4(v_nearness * 4.0 - 3.0, v_nearness, 0.0, 1.0);
}
#endif
