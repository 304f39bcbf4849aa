// Vertex colours under a warm sun, with a violet fill on the sides that face away from it.

#ifdef VERTEX
#include "ModelVertex.glsl"
#include "Environment.glsl"

const vec3 TowardsSun = normalize(vec3(0.25, 0.85, -0.45));
const vec3 Sunlight = vec3(1.03, 1.005, 0.97);
const vec3 Shade = vec3(0.72, 0.68, 0.83);

centroid out vec4 v_color;
#ifdef TEXTURED
out vec2 v_uv;
#endif

void main() {
    Vertex vertex = PlaceVertex();
    // The light wraps a little past the terminator, which keeps round shapes soft.
    float sun = clamp((dot(vertex.normal, TowardsSun) + 0.3) / 1.2, 0.0, 1.0);
    float underside = 1.0 + 0.15 * min(vertex.normal.y, 0.0);
    vec3 color = vertex.color.rgb * mix(Shade, Sunlight, sun) * underside;
    v_color = vec4(ApplyGrading(ApplyFog(color, vertex.position), vertex.position), vertex.color.a);
#ifdef TEXTURED
    v_uv = vertex.uv;
#endif
}
#else
#include "VertexColor.glsl"
#endif
