// The scene's height fog and its grading by distance. With the globals unset, both leave a colour as it is.

uniform vec3 u_cameraPosition;
uniform vec3 u_cameraForward;

uniform vec4 _HColor;
uniform float _FogPower;
uniform float _HGradient;
uniform float _Height;

uniform float _FarDistance;
uniform float _SaturationNear;
uniform float _SaturationFar;
uniform float _BrightnessNear;
uniform float _BrightnessFar;
uniform float _ContrastNear;
uniform float _ContrastFar;

// The fog begins at _Height and is thickest _HGradient below it.
vec3 ApplyFog(vec3 color, vec3 position) {
    float depth = clamp((_Height - position.y) / max(_HGradient, 0.001), 0.0, 1.0);
    return mix(color, _HColor.rgb, depth * _FogPower);
}

vec3 ApplyGrading(vec3 color, vec3 position) {
    if (_FarDistance <= 0.0) {
        return color;
    }
    float far = clamp(dot(position - u_cameraPosition, u_cameraForward) / _FarDistance, 0.0, 1.0);
    vec3 grey = vec3(dot(color, vec3(0.299, 0.587, 0.114)));
    color = mix(grey, color, mix(_SaturationNear, _SaturationFar, far));
    color = mix(vec3(0.5), color, mix(_ContrastNear, _ContrastFar, far));
    return color * mix(_BrightnessNear, _BrightnessFar, far);
}
