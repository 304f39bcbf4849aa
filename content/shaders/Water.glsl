// The sea: a slow swell and small glints, lighter towards the coast, where foam laps. The coast comes from the
// terrain mask (see Shore.glsl).

#ifdef VERTEX
#include "ModelVertex.glsl"
#include "Environment.glsl"

uniform vec4 _DeepColor;
uniform vec4 _ShallowColor;

out vec2 v_place;
out vec3 v_deep;
flat out vec3 v_shallow;

void main() {
    Vertex vertex = PlaceVertex();
    // Turned with the camera, so that the crests lie level on the screen.
    v_place = vec2(vertex.position.x - vertex.position.z, vertex.position.x + vertex.position.z) * 0.7071;
    v_deep = ApplyGrading(_DeepColor.rgb * i_tint.rgb, vertex.position);
    v_shallow = _ShallowColor.rgb * i_tint.rgb;
}
#else
uniform sampler2D _MaskTex;
uniform vec4 _FoamColor;
uniform vec2 u_pixelSize;
uniform float u_time;

in vec2 v_place;
in vec3 v_deep;
flat in vec3 v_shallow;
out vec4 o_color;

// Like a sine of period 1, from -1 to 1, at a fraction of its cost.
float Wave(float x) {
    float t = fract(x) * 2.0 - 1.0;
    return 4.0 * t * (1.0 - abs(t));
}

// One short wavy crest in each cell of a staggered grid, which swells and dies away in its own time.
float Glint(vec2 place) {
    vec2 grid = place * vec2(0.26, 0.3);
    grid.x += floor(grid.y) * 0.37;
    vec2 cell = floor(grid);
    vec2 chance = fract(vec2(cell.x * cell.y * 0.173) + cell.yx * vec2(0.618, 0.755) + cell * vec2(0.41, 0.29));
    vec2 offset = fract(grid) - 0.22 - chance * 0.56;
    float life = max(Wave(u_time * 0.125 + chance.x * 3.0 + chance.y * 5.0), 0.0);
    float across = offset.y + 0.016 * Wave(offset.x * 6.0 + u_time * 0.5);
    float thickness = 0.022 * (life - offset.x * offset.x * 30.0);
    return clamp((thickness - abs(across)) * 90.0, 0.0, 1.0);
}

void main() {
    vec2 mask = texture(_MaskTex, gl_FragCoord.xy * u_pixelSize).rg;
    float nearness = mask.r > 0.0 ? 0.75 + 0.25 * mask.r : mask.g;

    float sway = Wave(v_place.x * 0.11 + u_time * 0.05);
    float swell = Wave(v_place.y * 0.13 + sway * 0.22 + u_time * 0.075);
    vec3 color = mix(v_deep, v_shallow, clamp(nearness * nearness * 1.25 + 0.06 + 0.045 * swell, 0.0, 1.0));

    float ripple = Wave(v_place.x * 0.6 + v_place.y * 0.35 + u_time * 0.2);
    float lapping = nearness + 0.012 * ripple + 0.022 * Wave(u_time * 0.25 + sway * 0.3);
    float foam = clamp((lapping - 0.87) * 70.0, 0.0, 1.0);
    // A thinner line of foam rolls in from further out.
    float roll = fract(u_time * 0.25 + sway * 0.12);
    float roller = clamp((0.022 * roll - abs(nearness + 0.012 * ripple - 0.56 - 0.34 * roll)) * 70.0, 0.0, 1.0);

    float white = max(max(foam * 0.92, roller * 0.6), Glint(v_place) * 0.42 * (1.0 - nearness));
    o_color = vec4(mix(color, _FoamColor.rgb, white), 1.0);
}
#endif
